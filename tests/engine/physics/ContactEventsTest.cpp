/*
 * Drops pieces onto a floor and through a trigger line and checks which contact events the objects
 * hear, in what order and with what data. Listener components append a text line to journal and
 * the Collision itself to heard, so the same index in both describes the same event. Both vectors
 * are globals because the listeners live in scene objects and hold no link to the test; SetUp must
 * clear them or one test would read the events of another. Tests step the world a set number of
 * times, then compare the journal as a whole, so an extra or reordered event fails too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTestFixture.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/ICollisionEvents.h"
#include "engine/physics/ITriggerEvents.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonShape.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"

namespace PhysicsTests::ContactTests {
namespace {

using Engine::Collision;
using Engine::PhysicsBody;
using Engine::SceneObject;
using Engine::Vec2;

std::vector<std::string> journal;
std::vector<Collision> heard;

// Writes down every contact event its object hears, as "object: event other".
class Listener : public Engine::Component, public Engine::ICollisionEvents, public Engine::ITriggerEvents {
public:
    void OnCollisionBegin(const Collision& c) override { note("collision begin", c); }
    void OnCollisionEnd(const Collision& c) override { note("collision end", c); }
    void OnTriggerBegin(const Collision& c) override { note("trigger begin", c); }
    void OnTriggerEnd(const Collision& c) override { note("trigger end", c); }

private:
    void note(const char* event, const Collision& c) {
        // The other object may have been destroyed before the end of the contact is delivered, so
        // a null is written as "(gone)" instead of being followed.
        journal.push_back(Name() + ": " + event + " " + (c.other ? c.other->Name() : std::string("(gone)")));
        heard.push_back(c);
    }
};

// Throws from every trigger begin it receives, to show that the failure is logged and that the
// remaining receivers are still called.
class Thrower : public Engine::Component, public Engine::ITriggerEvents {
public:
    void OnTriggerBegin(const Collision&) override { throw std::runtime_error("no"); }
};

class ContactEventsTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        journal.clear();
        heard.clear();
    }

    // A floor, top at y = 0, that listens.
    static SceneObject* Floor() {
        // The box is centred at y = -50 and 100 high, so it fills -100 to 0. It has no PhysicsBody
        // and stands on its own.
        return Make("floor", {0.0f, -50.0f}, [](SceneObject& o) {
            o.AddComponent<Engine::BoxShape>()->SetSize({2000.0f, 100.0f});
            o.AddComponent<Listener>();
        });
    }

    static PhysicsBody* ListeningPiece(const std::string& name, Vec2 at) {
        PhysicsBody* piece = Piece(name, at);
        piece->GetSceneObject()->AddComponent<Listener>();
        return piece;
    }
};

TEST_F(ContactEventsTest, APieceFallingThroughATriggerHearsItBeginAndEndOnceEach) {
    // The trigger covers y from 190 to 210. The piece starts at 400 and falls for two seconds,
    // long enough to enter and leave it completely.
    SceneObject* line = Make("line", {0.0f, 200.0f}, [](SceneObject& o) {
        auto* box = o.AddComponent<Engine::BoxShape>();
        box->SetSize({400.0f, 20.0f});
        box->SetTrigger(true);
        o.AddComponent<Listener>();
        o.AddComponent<Thrower>();
    });
    ListeningPiece("piece", {0.0f, 400.0f});
    TestSupport::LogCapture log;
    Steps(120);
    EXPECT_EQ(journal, (std::vector<std::string>{"line: trigger begin piece", "piece: trigger begin line",
                                                 "line: trigger end piece", "piece: trigger end line"}));
    EXPECT_EQ(log.Count("Exception in OnTriggerBegin"), 1u) << "a throwing receiver stops no other";
    // heard[0] is what the line received and heard[1] what the piece received. In each, shape is
    // the receiver's own shape, while other and otherBody describe the opposite side.
    EXPECT_EQ(heard[0].point, Vec2{}) << "a trigger contact has no point";
    EXPECT_EQ(heard[1].otherBody, nullptr) << "the line has no body";
    EXPECT_EQ(heard[0].shape, line->GetComponent<Engine::BoxShape>());
}

TEST_F(ContactEventsTest, AShapeOfManyFixturesBeginsTouchingOnceAndRemakingItWhileTouchingEndsNothing) {
    SceneObject* floor = Floor();
    SceneObject* piece = Make("piece", {0.0f, 100.0f}, [](SceneObject& o) {
        o.AddComponent<Engine::PhysicsBody>();
        // A bar 120 wide and 30 high with a stem on top. The outline is concave, so it needs
        // several fixtures, and its flat base at local y = 0 brings it down level on the floor.
        o.AddComponent<Engine::PolygonShape>()->SetPoints(
            {{-60, 0}, {60, 0}, {60, 30}, {10, 30}, {10, 80}, {-10, 80}, {-10, 30}, {-60, 30}});
        o.AddComponent<Listener>();
    });
    ASSERT_GT(piece->GetComponent<Engine::PolygonShape>()->Fixtures().size(), 1u);
    // A fall of 100 units at 981 units/s² takes about 0.45 s, or 27 steps, so the rest of the 90
    // would reveal any repeated begin.
    Steps(90);
    ASSERT_EQ(journal,
              (std::vector<std::string>{"floor: collision begin piece", "piece: collision begin floor"}));
    EXPECT_NEAR(heard[1].point.y, 0.0f, 2.0f);
    EXPECT_NEAR(heard[1].normal.y, -1.0f, 1e-3f) << "from the piece towards the floor";
    EXPECT_NEAR(heard[0].normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(heard[0].otherBody, piece->GetComponent<PhysicsBody>());

    // Scaling works outwards from the object's origin, which lies on the base: the base widens
    // from 120 to 144 but stays at the same height, still touching.
    piece->GetTransform()->SetLocalScale({1.2f, 1.2f, 1.0f});
    Steps(30);
    EXPECT_EQ(journal.size(), 2u) << "its fixtures were made again, but it never left the floor";

    Engine::Destroy(floor);
    Steps(2);
    EXPECT_EQ(journal.back(), "piece: collision end (gone)");
    // Three entries and not four: the destroyed floor's own listener hears no end.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(ContactEventsTest, ContactsBegunInOneStepAreDeliveredInTheOrderTheirShapesWerePlaced) {
    Floor();
    // Placed right to left, so that their order is not where they are.
    for (const char* name : {"east", "middle", "west"}) {
        float x = std::string(name) == "east" ? 300.0f : (std::string(name) == "middle" ? 0.0f : -300.0f);
        ListeningPiece(name, {x, 100.0f});
    }
    // All three fall from the same height and so land in the same step, which leaves only the
    // order of placing to sort them.
    Steps(60);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"floor: collision begin east", "east: collision begin floor",
                                        "floor: collision begin middle", "middle: collision begin floor",
                                        "floor: collision begin west", "west: collision begin floor"}));
}

TEST_F(ContactEventsTest, TheLayerMatrixDecidesWhichPiecesTheFloorStops) {
    Engine::Layers::SetName(8, "Block");
    Floor();
    PhysicsBody* plain = Piece("plain", {-300.0f, 100.0f});
    PhysicsBody* block = Piece("block", {300.0f, 100.0f});
    block->GetSceneObject()->SetLayerByName("Block");
    // The matrix is changed after the shapes were made, so the change has to reach existing shapes
    // as well as new ones.
    Engine::Layers::SetCollision(8, 0, false);
    Steps(60);
    EXPECT_NEAR(PositionOf(plain->GetSceneObject()).y, kPieceRadius, 2.0f);
    // One second of free fall is about 490 units, which takes the piece from 100 to about -390,
    // well under the floor's underside at -100.
    EXPECT_LT(PositionOf(block->GetSceneObject()).y, -100.0f) << "it fell through";

    Engine::Layers::SetCollision(8, 0, true);
    // The first block has already dropped past the floor, so a new piece on the same layer is
    // needed to show that the pair collides again.
    PhysicsBody* later = Piece("later", {0.0f, 100.0f});
    later->GetSceneObject()->SetLayerByName("Block");
    Steps(60);
    EXPECT_NEAR(PositionOf(later->GetSceneObject()).y, kPieceRadius, 2.0f);
}

}  // namespace
}  // namespace PhysicsTests::ContactTests
