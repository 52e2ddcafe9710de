/*
 * Tests portals that send copies of their image as coins from an emitter to a receiver of the same
 * group. Emit starts the flight, the copies hang under a temporary UIEffectCanvas, and a callback
 * counts in ended when the whole emission is over. The tests find the copies through that canvas,
 * so coins() has something to return only while it exists. How soon the callback comes depends on
 * the case: after the last arrival, on the next frame, or inside Emit itself.
 */
#include "ui/widgets/UICoinPortal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "support/EngineFixture.h"
#include "ui/common/UIEffectCanvasTemplate.h"
#include "ui/widgets/UIEffectCanvas.h"

namespace UITests {
namespace {
namespace CoinPortalTests {

using Brevant::UI::UICoinPortal;
using Brevant::UI::UIEffectCanvas;

// A screen canvas with an emitting portal at the origin; receivers are added where a test wants them.
// Flights take a second, each coin starting a tenth of a second after the one before.
class UICoinPortalTest : public TestSupport::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        buildScreen();
    }

    // Kept apart from SetUp so that a test can build the screen again after RestartSession. It
    // replaces both screen and emitter, whose old objects belong to the session before.
    void buildScreen() {
        auto* common = Engine::SceneObject::Create("CommonAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets = {
            std::make_shared<Engine::Template>("UIEffectCanvas", Brevant::UI::UIEffectCanvasTemplate::Build)};
        screen = Engine::SceneObject::Create("Screen");
        screen->AddComponent<Engine::Canvas>();
        emitter = portal("Emitter", screen->GetTransform(), true, {0, 0, 0});
        emitter->parameter.Delay = 0.1f;
    }

    static UICoinPortal* portal(const std::string& name, Engine::Transform* parent, bool emits,
                                Engine::Vec3 at, int group = 1) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        Engine::LayoutRect::Ensure(object)->SetSize(40.0f, 40.0f);
        object->AddComponent<Engine::ImageWidget>();
        auto* made = object->AddComponent<UICoinPortal>();
        made->GroupNo = group;
        made->IsEmit = emits;
        // The position is set after the parent and in world space, so it holds wherever the portal
        // hangs.
        object->GetTransform()->SetPosition(at);
        return made;
    }

    UICoinPortal* receiver(Engine::Vec3 at, int group = 1) {
        UICoinPortal* made = portal("Receiver", screen->GetTransform(), false, at, group);
        // Half size, unlike the emitter, so that a test can see a coin take on the receiver's
        // scale.
        made->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
        return made;
    }

    void emit(int count) {
        emitter->Emit(count, [this] { ++ended; });
    }

    // The flying copies, in the order they were sent.
    static std::vector<Engine::SceneObject*> coins() {
        std::vector<Engine::SceneObject*> found;
        if (auto* effect = Engine::SceneObject::FindComponentOfType<UIEffectCanvas>()) {
            for (Engine::Transform* child : effect->GetTransform()->Children()) {
                found.push_back(child->GetSceneObject());
            }
        }
        return found;
    }

    Engine::SceneObject* screen = nullptr;
    UICoinPortal* emitter = nullptr;
    int ended = 0;
};

TEST_F(UICoinPortalTest, CoinsFlyInTurnToTheReceiverTakeItsScaleAndVanishOnArrival) {
    receiver({300.0f, 200.0f, 0.0f});
    emit(3);
    EXPECT_TRUE(emitter->IsEffect());
    ASSERT_EQ(coins().size(), 3u);
    for (Engine::SceneObject* coin : coins()) {
        EXPECT_TRUE(coin->GetComponent<UICoinPortal>()->IsClone());
        EXPECT_TRUE(coin->GetComponent<Engine::ImageWidget>()->Enabled());
    }
    // The three coins start at 0, 0.1 and 0.2 seconds and land at 1.0, 1.1 and 1.2. After 30
    // frames they are all in the air, after 62 only the first has surely landed and the third is
    // still flying, and after 77 the emission is over.
    Frames(30);
    EXPECT_GT(coins()[0]->GetTransform()->Position().x, coins()[2]->GetTransform()->Position().x)
        << "the first coin leads";
    Frames(32);
    Engine::SceneObject* first = coins()[0];
    EXPECT_FALSE(first->ActiveSelf()) << "gone on arrival";
    EXPECT_NEAR(first->GetTransform()->Position().x, 300.0f, 0.01f);
    EXPECT_NEAR(first->GetTransform()->Position().y, 200.0f, 0.01f);
    // The scale tween ends with its copy, which its move's last step has already taken away.
    EXPECT_NEAR(first->GetTransform()->LocalScale().x, 0.5f, 0.05f);
    EXPECT_TRUE(coins()[2]->ActiveSelf());
    EXPECT_EQ(ended, 0);
    Frames(15);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(emitter->IsEffect());
    // The canvas is still there when the callback comes and goes a frame later.
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<UIEffectCanvas>(), nullptr) << "the canvas goes too";
}

TEST_F(UICoinPortalTest, EmittingNothingEndsOnTheNextFrame) {
    receiver({300.0f, 0.0f, 0.0f});
    emit(0);
    // Even with no coin to wait for, the callback does not come inside Emit as long as a receiver
    // is reachable.
    EXPECT_EQ(ended, 0);
    Frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(emitter->IsEffect());
}

TEST_F(UICoinPortalTest, TheFirstReceiverToJoinIsTheTargetUntilItIsDestroyed) {
    UICoinPortal* first = receiver({300.0f, 0.0f, 0.0f});
    // The second receiver lies on the other side, so the sign of a coin's x tells which one it is
    // flying to.
    receiver({-300.0f, 0.0f, 0.0f});
    emit(1);
    Frames(30);
    EXPECT_GT(coins()[0]->GetTransform()->Position().x, 0.0f);
    Frames(40);
    ASSERT_EQ(ended, 1);

    Engine::Destroy(first->GetSceneObject());
    // The destroyed receiver needs a frame to leave before the next emission chooses its target.
    Frames(1);
    emit(1);
    Frames(30);
    EXPECT_LT(coins()[0]->GetTransform()->Position().x, 0.0f) << "the destroyed one left the registry";
}

TEST_F(UICoinPortalTest, ASkipHidesEveryCoinAtOnceAndEndsWithinAFrame) {
    receiver({300.0f, 0.0f, 0.0f});
    emit(3);
    Frames(30);
    // The coins vanish inside the call but the callback waits for the next frame, so a caller must
    // not expect to be finished when OnSkip returns.
    emitter->OnSkip();
    for (Engine::SceneObject* coin : coins()) {
        EXPECT_FALSE(coin->ActiveSelf());
    }
    EXPECT_EQ(ended, 0);
    Frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(emitter->IsEffect());
    emitter->OnSkip();
    Frames(60);
    EXPECT_EQ(ended, 1) << "a skip when nothing runs does nothing";
}

TEST_F(UICoinPortalTest, WithoutAReachablePartnerTheEmissionEndsAtOnce) {
    const struct {
        const char* why;
        // Plain function pointers, as the lambdas capture nothing and get the fixture as an
        // argument. Reaching its members through a base reference is why the fixture keeps them
        // public.
        void (*arrange)(UICoinPortalTest&);
    } cases[] = {
        {"receiver on an inactive panel",
         [](UICoinPortalTest& test) {
             Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", test.screen->GetTransform());
             portal("Receiver", panel->GetTransform(), false, {300.0f, 0.0f, 0.0f});
             // Switched off only after the receiver was added, so the receiver exists but cannot
             // be reached.
             panel->SetActive(false);
         }},
        {"receiver of another group",
         [](UICoinPortalTest& test) {
             test.receiver({300.0f, 0.0f, 0.0f}, 2);
         }},
        {"another emitter alone",
         [](UICoinPortalTest& test) {
             portal("Emitter2", test.screen->GetTransform(), true, {300.0f, 0.0f, 0.0f});
         }},
        {"emitter disabled",
         [](UICoinPortalTest& test) {
             test.receiver({300.0f, 0.0f, 0.0f});
             test.emitter->SetEnabled(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        RestartSession();
        buildScreen();
        c.arrange(*this);
        emit(5);
        // No frame has run since emit: with no partner the callback comes inside the call, unlike
        // an emission of 0 coins to a reachable receiver.
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(emitter->IsEffect());
        EXPECT_TRUE(coins().empty());
        // The counter belongs to the test and not to the session, so it must be cleared for the
        // next case.
        ended = 0;
    }
}

}  // namespace CoinPortalTests
}  // namespace
}  // namespace UITests
