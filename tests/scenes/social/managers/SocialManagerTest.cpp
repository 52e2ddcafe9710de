/*
 * Drives the static sign-in interface of SocialManager against scripted game services and checks
 * its state, its callbacks and when a silent sign-in is offered. Each call of nextRun imitates an
 * app restart: service and manager are replaced while the preferences folder stays, so only what
 * was stored there carries over. The local service answers inside the sign-in call, whereas the
 * held one keeps the answer back so that the connecting state can be observed.
 */
#include "scenes/social/managers/SocialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/device/Preferences.h"
#include "foundation/bridges/social/SolvaneSocial.h"
#include "foundation/config/SolvaneSocialDefaultConfig.h"
#include "foundation/locator/DefaultContainer.h"
#include "platform/gameservice/GameService.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/TempDir.h"

namespace {
namespace SocialManagerTests {

using Brevant::Scenes::Social::SocialManager;
using State = SocialManager::ConnectState;

// A game service that answers a sign-in only when the test lets it.
class HeldGameService : public Platform::LocalGameService {
public:
    // Counts the request and stores it with its silent flag and callback. Only one request is
    // kept: a second one before Answer() would replace the first, which asked would still reveal.
    void Authenticate(bool silent, Answer answer) override {
        ++asked;
        held = [this, silent, answer = std::move(answer)] { LocalGameService::Authenticate(silent, answer); };
    }
    // The stored call is taken out before it runs, so a new request made from inside the callback
    // is not overwritten afterwards. With nothing held, the empty function throws
    // std::bad_function_call, so a sign-in has to come first.
    void Answer() { std::exchange(held, nullptr)(); }

    int asked = 0;
    std::function<void()> held;
};

// A device of its own: the record of a sign-in lies in the preferences, which another test's run in the
// shared persistent folder could hold. Each "run" is a fresh service and a fresh sign-in manager over the
// same preferences.
class SocialManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Preferences::UseFolder(preferences.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::Social::ISolvaneSocialConfig>(
            std::make_shared<Solvane::Social::SolvaneSocialDefaultConfig>());
    }
    // The engine is torn down first, so anything it still writes to the preferences lands in the
    // temporary folder.
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Preferences::UseFolder({});
    }

    // The service type is a parameter so that a test gets its own type back and can script it or
    // read its counters.
    template <class Service = Platform::LocalGameService>
    static std::shared_ptr<Service> nextRun() {
        auto service = std::make_shared<Service>();
        Platform::GameService::Install(service);
        // Destroy does not take effect at once, so frames are stepped until Instance() is empty.
        // Otherwise the new manager would be added while the old one is still registered. In a
        // test's first run there may be no manager, and the step is skipped.
        if (Engine::Ref<SocialManager> manager = SocialManager::Instance()) {
            Engine::Destroy(manager->GetSceneObject());
            EXPECT_TRUE(TestSupport::StepFramesUntil([] { return !SocialManager::Instance(); }));
        }
        Solvane::Social::SolvaneSocial::Create();
        Engine::SceneObject::Create("ApplicationManager")->AddComponent<SocialManager>();
        return service;
    }

    struct Heard {
        int succeeded = 0;
        int failed = 0;
    };
    // The callbacks hold a reference to heard, which must therefore outlive the answer. With
    // HeldGameService that answer comes long after this function has returned.
    static void signIn(Heard& heard) {
        SocialManager::SignIn([&] { ++heard.succeeded; }, [&] { ++heard.failed; });
    }

    TestSupport::TempDir preferences;
};

TEST_F(SocialManagerTest, OnlyAPlayerWhoLeftTheServiceSignedInIsSignedInSilently) {
    nextRun();
    EXPECT_FALSE(SocialManager::EnableSilentSignIn()) << "never signed in";

    Heard heard;
    signIn(heard);
    ASSERT_EQ(heard.succeeded, 1);
    EXPECT_EQ(SocialManager::State(), State::Connect);
    EXPECT_FALSE(SocialManager::EnableSilentSignIn()) << "signed in now";

    // The player is still connected when this run ends, which is the one case that leaves a silent
    // sign-in on offer.
    nextRun();
    EXPECT_TRUE(SocialManager::EnableSilentSignIn());

    SocialManager::SignOut();
    EXPECT_EQ(SocialManager::State(), State::Idle);
    nextRun();
    EXPECT_FALSE(SocialManager::EnableSilentSignIn()) << "the player signed out";
}

TEST_F(SocialManagerTest, AFailedSignInLeavesThePlayerSignedOutAndIsNotRetriedSilently) {
    nextRun();
    Heard first;
    signIn(first);
    // The failure is scripted on the new service, yet a silent sign-in is still offered because
    // the first run's success lies in the preferences.
    nextRun()->ScriptSignIn(false);
    ASSERT_TRUE(SocialManager::EnableSilentSignIn());

    Heard heard;
    signIn(heard);
    EXPECT_EQ(heard.failed, 1);
    EXPECT_EQ(heard.succeeded, 0);
    EXPECT_EQ(SocialManager::State(), State::Idle);
    EXPECT_FALSE(SocialManager::IsSignedIn());

    // A further run shows that the failure replaced the stored success and did not just change the
    // state in memory.
    nextRun();
    EXPECT_FALSE(SocialManager::EnableSilentSignIn()) << "the failure was stored";
}

TEST_F(SocialManagerTest, ASignInWhileOneRunsOrIsDoneIsIgnoredWithoutACallback) {
    auto service = nextRun<HeldGameService>();
    Heard first;
    signIn(first);
    EXPECT_EQ(SocialManager::State(), State::Connecting);
    EXPECT_FALSE(SocialManager::EnableSignIn());

    Heard second;
    signIn(second);
    EXPECT_EQ(service->asked, 1) << "the service is asked once";

    service->Answer();
    EXPECT_EQ(first.succeeded, 1) << "the first sign-in's outcome still arrives";
    EXPECT_EQ(SocialManager::State(), State::Connect);

    signIn(second);
    EXPECT_EQ(service->asked, 1) << "nor once connected";
    // The sum covers both ignored attempts, the one while connecting and the one once connected.
    EXPECT_EQ(second.succeeded + second.failed, 0);
}

}  // namespace SocialManagerTests
}  // namespace
