/*
 * Checks a physics body against plain Box2D and against the transform of its scene object. Tests
 * make a piece, change it through the body or the transform, step the world and read the outcome
 * from the transform, the Box2D body or an overlap query. Engine positions are in units and
 * Box2D's are in metres, so Box2D values are multiplied by PixelsPerMetre before they are
 * compared. Where a check follows a change with no step between, the change has to take effect at
 * once; where a step comes first, that step may do the work.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsTestFixture.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/LogCapture.h"
#include "support/RawBox2d.h"

namespace PhysicsTests::BodyTests {
namespace {

using Engine::BodyType;
using Engine::PhysicsBody;
using Engine::PhysicsWorld;
using Engine::SceneObject;
using Engine::Vec2;

class PhysicsBodyTest : public PhysicsFixture {};

// A floor whose top is at y = 0: a static box standing on its own.
SceneObject* floorBox() {
    return PhysicsFixture::Make("floor", {0.0f, -50.0f}, [](SceneObject& object) {
        object.AddComponent<Engine::BoxShape>()->SetSize({2000.0f, 100.0f});
    });
}

TEST_F(PhysicsBodyTest, AFallingBodyMatchesTheSameBodyInRawBox2dFrameByFrame) {
    floorBox();
    PhysicsBody* piece = Piece("piece", {30.0f, 500.0f});

    // The same world in Box2D's own terms, at 100 units a metre.
    const float ppm = PhysicsWorld::PixelsPerMetre();
    // Gravity of 981 units/s² becomes 9.81 m/s² at this scale. Floor and piece are then added in
    // the same order as in the engine's world, so that both worlds are built alike.
    b2World raw(b2Vec2(0.0f / ppm, -981.0f / ppm));
    TestSupport::RawStandingBox(raw, {0.0f, -50.0f}, {2000.0f, 100.0f}, ppm);
    b2Body* rawPiece = TestSupport::RawCircleBody(raw, {30.0f, 500.0f}, kPieceRadius, ppm);

    for (int frame = 1; frame <= 150; ++frame) {
        Steps(1);
        // The step length and the 8 velocity and 3 position iterations have to equal the engine's
        // own, or the two solvers would drift apart.
        raw.Step(kStep, 8, 3);
        Vec2 at = PositionOf(piece->GetSceneObject());
        // Compared exactly, without a tolerance: the same inputs through the same arithmetic give
        // the same floats. ASSERT stops at the first frame that differs, since later ones would
        // only carry the difference on.
        ASSERT_EQ(at.x, rawPiece->GetPosition().x * ppm) << "frame " << frame;
        ASSERT_EQ(at.y, rawPiece->GetPosition().y * ppm) << "frame " << frame;
        ASSERT_EQ(piece->Box2DBody()->GetAngle(), rawPiece->GetAngle()) << "frame " << frame;
    }
    EXPECT_NEAR(PositionOf(piece->GetSceneObject()).y, kPieceRadius, 2.0f) << "it came to rest on the floor";
    EXPECT_FLOAT_EQ(piece->Mass(), rawPiece->GetMass());
}

TEST_F(PhysicsBodyTest, SwitchingTypeOrSimulationOffKeepsThePose) {
    PhysicsBody* piece = Piece("piece", {0.0f, 500.0f});
    Steps(10);
    const Vec2 before = PositionOf(piece->GetSceneObject());
    ASSERT_LT(before.y, 500.0f) << "it falls";

    // Box2D clears the velocity of a body made static, so the speed gained in the ten falling
    // steps is lost here for good.
    piece->SetType(BodyType::Static);
    Steps(30);
    EXPECT_EQ(PositionOf(piece->GetSceneObject()), before);
    EXPECT_EQ(piece->Box2DBody()->GetType(), b2_staticBody);
    EXPECT_EQ(piece->Velocity(), Vec2{}) << "a static body has no velocity left to resume with";

    piece->SetType(BodyType::Dynamic);
    // No step runs between turning dynamic and leaving the simulation, so the piece cannot fall in
    // between and its position still matches exactly.
    piece->SetSimulated(false);
    Steps(30);
    EXPECT_EQ(PositionOf(piece->GetSceneObject()), before);
    EXPECT_EQ(PhysicsWorld::OverlapPoint(before), nullptr) << "a body out of the simulation touches nothing";

    piece->SetSimulated(true);
    Steps(10);
    EXPECT_LT(PositionOf(piece->GetSceneObject()).y, before.y) << "simulated again, it falls on";

    piece->SetType(BodyType::Kinematic);
    // This replaces the whole velocity, including the downward speed left from the last ten steps.
    // A kinematic body would otherwise keep that speed and end.y would not equal start.y.
    piece->SetVelocity({60.0f, 0.0f});
    const Vec2 start = PositionOf(piece->GetSceneObject());
    Steps(60);
    Vec2 end = PositionOf(piece->GetSceneObject());
    EXPECT_NEAR(end.x - start.x, 60.0f, 0.01f) << "a kinematic body moves at its velocity";
    EXPECT_EQ(end.y, start.y) << "and gravity does not pull it";
}

TEST_F(PhysicsBodyTest, APoseGameCodeGivesTheTransformIsCarriedIntoTheBody) {
    PhysicsBody* piece = Piece("piece", {0.0f, 500.0f});
    // Without gravity the step that carries the pose across adds no movement of its own, so the
    // body must show the very numbers given.
    piece->SetGravityScale(0.0f);
    Steps(2);

    piece->GetTransform()->SetPosition({300.0f, 200.0f, 5.0f});
    piece->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // A pose written to the transform is looked for in the body only after a step, unlike one set
    // through the body further down.
    Steps(1);
    const float ppm = PhysicsWorld::PixelsPerMetre();
    EXPECT_FLOAT_EQ(piece->Box2DBody()->GetPosition().x * ppm, 300.0f);
    EXPECT_FLOAT_EQ(piece->Box2DBody()->GetPosition().y * ppm, 200.0f);
    EXPECT_NEAR(piece->Box2DBody()->GetAngle(), Engine::PhysicsUnits::ToRadians(90.0f), 1e-5f);
    EXPECT_EQ(piece->GetTransform()->Position().z, 5.0f) << "depth is the game's own";

    piece->SetPosition({-100.0f, 40.0f});
    piece->SetRotation(45.0f);
    EXPECT_FLOAT_EQ(piece->Box2DBody()->GetPosition().x * ppm, -100.0f) << "a teleport needs no step";
    EXPECT_NEAR(piece->Rotation(), 45.0f, 1e-3f);

    // A parent that moves carries its child's body along.
    SceneObject* board = SceneObject::Create("board");
    // The piece keeps its place in the world at x = -100 when it is parented, so moving the board
    // by 1000 should bring its body to 900.
    piece->GetTransform()->SetParent(board->GetTransform());
    board->GetTransform()->SetPosition({1000.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_FLOAT_EQ(piece->Box2DBody()->GetPosition().x * ppm, 900.0f);
}

TEST_F(PhysicsBodyTest, ANonFinitePoseIsRefusedAndTheTransformGetsTheLastGoodOneBack) {
    PhysicsBody* piece = Piece("piece", {0.0f, 500.0f});
    // A static piece does not fall, so its last good pose is exactly where it was made.
    piece->SetType(BodyType::Static);
    Steps(1);
    TestSupport::LogCapture log;
    piece->GetTransform()->SetPosition({std::numeric_limits<float>::quiet_NaN(), 10.0f, 0.0f});
    // Three steps but one message: the transform has its good pose back after the first, so there
    // is nothing to complain about again.
    Steps(3);
    EXPECT_EQ(log.Count("keeps its last good pose"), 1u);
    EXPECT_EQ(PositionOf(piece->GetSceneObject()), (Vec2{0.0f, 500.0f}));
    // IsValid is false for NaN or infinity, so this shows that the bad value did not reach Box2D.
    EXPECT_TRUE(piece->Box2DBody()->GetPosition().IsValid());
}

TEST_F(PhysicsBodyTest, EnablingDisablingAndDestroyingPutTheBodyInTheWorldAndTakeItOut) {
    PhysicsBody* piece = Piece("piece", {0.0f, 500.0f});
    // Static, so that it stays at the query point through all the steps below.
    piece->SetType(BodyType::Static);
    Engine::CircleShape* circle = piece->GetComponent<Engine::CircleShape>();
    const Vec2 at{0.0f, 500.0f};
    ASSERT_EQ(PhysicsWorld::OverlapPoint(at), circle);

    piece->SetEnabled(false);
    EXPECT_EQ(piece->Box2DBody(), nullptr);
    EXPECT_EQ(PhysicsWorld::OverlapPoint(at), nullptr) << "its shape waits for its body";
    piece->SetEnabled(true);
    EXPECT_EQ(PhysicsWorld::OverlapPoint(at), circle);

    // Switches off the whole object, shape included, where the lines above switched off only the
    // body.
    piece->GetSceneObject()->SetActive(false);
    EXPECT_EQ(PhysicsWorld::OverlapPoint(at), nullptr);
    piece->GetSceneObject()->SetActive(true);
    ASSERT_EQ(PhysicsWorld::OverlapPoint(at), circle);
    EXPECT_EQ(circle->AttachedBody(), piece);

    // Without its body the shape stands still on its own.
    Engine::Destroy(piece);
    Steps(1);
    EXPECT_EQ(PhysicsWorld::OverlapPoint(at), circle);
    EXPECT_EQ(circle->AttachedBody(), nullptr);
    // Half a second in which a shape still tied to a dynamic body would have fallen.
    Steps(30);
    EXPECT_EQ(PositionOf(circle->GetSceneObject()), at);

    // Nor does it wait for a body that was switched off before it was destroyed.
    piece = circle->GetSceneObject()->AddComponent<PhysicsBody>();
    piece->SetType(BodyType::Static);
    EXPECT_EQ(circle->AttachedBody(), piece);
    // While its body is disabled the shape is out of the world, waiting. The destruction has to
    // end that wait although the body was no longer in the world itself.
    piece->SetEnabled(false);
    Engine::Destroy(piece);
    Steps(1);
    EXPECT_EQ(PhysicsWorld::OverlapPoint(at), circle);

    Engine::Destroy(circle->GetSceneObject());
    Steps(1);
    EXPECT_EQ(PhysicsWorld::OverlapPoint(at), nullptr);
    // The world outlasts the last object in it and goes only with the session.
    EXPECT_EQ(PhysicsWorld::HasWorld(), true);
    RestartSession();
    EXPECT_EQ(PhysicsWorld::HasWorld(), false) << "a new session starts without a world";
}

TEST_F(PhysicsBodyTest, ShapesOfTheBodysChildrenMakeOneCompoundBody) {
    PhysicsBody* body = Piece("body", {0.0f, 500.0f});
    body->SetGravityScale(0.0f);
    // The arm's position is given in the world even though it gets a parent: it sits 100 units to
    // the right of the body's centre.
    SceneObject* arm = Make(
        "arm", {100.0f, 500.0f},
        [](SceneObject& object) {
            auto* box = object.AddComponent<Engine::BoxShape>();
            box->SetSize({40.0f, 40.0f});
            box->SetDensity(0.0f);  // keeps the centre of mass, which the body turns about, at its origin
        },
        body->GetTransform());
    Engine::BoxShape* box = arm->GetComponent<Engine::BoxShape>();
    ASSERT_EQ(box->AttachedBody(), body);
    EXPECT_NE(body->Box2DBody()->GetFixtureList()->GetNext(), nullptr) << "two fixtures, one body";
    EXPECT_EQ(box->Fixtures().front()->GetBody(), body->Box2DBody());

    // Turned a quarter, the arm swings round above the body.
    body->SetAngularVelocity(90.0f);
    Steps(60);
    Vec2 point{0.0f, 600.0f};
    EXPECT_NEAR(PositionOf(arm).x, 0.0f, 1.0f);
    EXPECT_NEAR(PositionOf(arm).y, 600.0f, 1.0f);
    EXPECT_EQ(PhysicsWorld::OverlapPoint(point), box);
}

TEST_F(PhysicsBodyTest, ASetMassHoldsWhateverTheShapesWeigh) {
    PhysicsBody* piece = Piece("piece", {0.0f, 500.0f});
    const float fromDensity = piece->Mass();
    piece->SetMass(2.0f);
    EXPECT_FLOAT_EQ(piece->Mass(), 2.0f);
    // Both changes would alter a mass worked out from density and area, so they show that the set
    // mass wins even when the fixture is changed.
    piece->GetComponent<Engine::CircleShape>()->SetDensity(5.0f);
    piece->GetComponent<Engine::CircleShape>()->SetRadius(80.0f);
    EXPECT_FLOAT_EQ(piece->Mass(), 2.0f);
    EXPECT_GT(fromDensity, 0.0f);

    // Force over mass: a push of 200 kg-units/s² for a second on 2 kg gains 100 units/s.
    piece->SetGravityScale(0.0f);
    for (int i = 0; i < 60; ++i) {
        // A force lasts for one step only, so it is added again before each.
        piece->AddForce({200.0f, 0.0f});
        Steps(1);
    }
    EXPECT_NEAR(piece->Velocity().x, 100.0f, 0.01f);
    // 400 / 2 kg adds 200 units/s to the 100 already gained, and no step runs before the check.
    piece->AddImpulse({400.0f, 0.0f});
    EXPECT_NEAR(piece->Velocity().x, 300.0f, 0.01f) << "an impulse changes the velocity at once";
}

}  // namespace
}  // namespace PhysicsTests::BodyTests
