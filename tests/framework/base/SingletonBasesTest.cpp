/*
 * Checks that shared objects exist once and that the managers running delayed calls, coroutines
 * and per-frame actions keep their timing and order. CountingManager stands for singletons that
 * live as components: a scene may bring one along, otherwise the first access adds it to the
 * application root, which Boot() creates. Counter stands for plain singletons without a scene
 * object. Both record their creation in static counters, which outlive a single test, so they are
 * either reset in SetUp or compared with an earlier reading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/locator/BaseSingleton.h"
#include "framework/ApplicationManager.h"
#include "framework/FrameworkFixture.h"
#include "framework/base/BaseSingletonComponent.h"
#include "framework/base/CoroutineManager.h"
#include "framework/base/UpdateManager.h"
#include "support/LogCapture.h"

namespace FrameworkTests {
namespace {

using Brevant::Core::Manager::ApplicationManager;
using Brevant::Core::Manager::BaseSingletonComponent;
using Brevant::Core::Manager::CoroutineManager;
using Brevant::Core::Manager::UpdateManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Counts its inits and asks for itself from inside init, as managers set up by other managers do.
class CountingManager : public BaseSingletonComponent<CountingManager> {
public:
    static inline int inits = 0;
    static inline CountingManager* seenInsideInit = nullptr;

protected:
    // Instance() is called while init is still running. If the instance were recorded only
    // afterwards, this call would find none and could start a second set-up.
    void init() override {
        ++inits;
        seenInsideInit = Instance().Get();
    }
};

class Counter : public Brevant::Core::Manager::BaseSingleton<Counter> {
public:
    static inline int made = 0;

private:
    // The constructor is private and friendship is not inherited, so the template that makes the
    // object has to be named itself.
    friend class Solvane::Common::SolvaneSingleton<Counter>;
    Counter() { ++made; }
};

class SingletonBasesTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        CountingManager::inits = 0;
        CountingManager::seenInsideInit = nullptr;
        // The builder adds `First` before `Second`, which decides which component becomes the
        // instance and which is the duplicate.
        Engine::SceneManager::Register("SceneWithManagers", [] {
            Engine::SceneObject::Create("First")->AddComponent<CountingManager>();
            Engine::SceneObject::Create("Second")->AddComponent<CountingManager>();
        });
    }
};

TEST_F(SingletonBasesTest, ComponentThatCameWithTheSceneIsTheInstanceAndADuplicateIsDestroyed) {
    TestSupport::LogCapture log;
    Engine::SceneManager::LoadSceneAsync("SceneWithManagers");
    Frames(1);
    Engine::SceneObject* first = Engine::SceneObject::Find("First");
    Engine::SceneObject* second = Engine::SceneObject::Find("Second");
    EXPECT_EQ(CountingManager::Instance().Get(), first->GetComponent<CountingManager>());
    EXPECT_EQ(CountingManager::inits, 1);
    EXPECT_EQ(CountingManager::seenInsideInit, first->GetComponent<CountingManager>())
        << "the instance is known before its init runs";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("CountingManager is duplicated"));

    // The duplicate is looked for after another frame, which gives its destruction time to take
    // effect. `second` stays usable because the scene object itself remains.
    Frames(1);
    EXPECT_EQ(second->GetComponent<CountingManager>(), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("Second"), nullptr) << "only the component goes";
    // A later access must find the known instance and not run init again.
    CountingManager::Instance();
    EXPECT_EQ(CountingManager::inits, 1);
}

TEST_F(SingletonBasesTest, MissingComponentIsAddedToTheRootOnce) {
    Boot();
    Engine::Ref<CountingManager> manager = CountingManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GetSceneObject()->Name(), ApplicationManager::RootObjectName);
    EXPECT_EQ(CountingManager::Instance(), manager.Get());
    // Two accesses have been made by now, and still one component exists.
    EXPECT_EQ(Engine::SceneObject::FindComponentsOfType<CountingManager>().size(), 1u);
    EXPECT_EQ(CountingManager::inits, 1);
}

TEST_F(SingletonBasesTest, NoInstanceBeforeTheRootExists) {
    // Without Boot() there is no root to carry the component, so the access gives an empty
    // reference and init does not run.
    EXPECT_FALSE(CountingManager::Instance());
    EXPECT_EQ(CountingManager::inits, 0);
    EXPECT_FALSE(ApplicationManager::Instance());
}

TEST_F(SingletonBasesTest, SecondApplicationRootIsRefused) {
    Boot();
    // The capture starts after Boot(), so the one expected error comes from the second root.
    TestSupport::LogCapture log;
    Engine::SceneObject::Create("Intruder")->AddComponent<ApplicationManager>();
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::FindComponentsOfType<ApplicationManager>().size(), 1u);
    EXPECT_EQ(ApplicationManager::Instance()->GetSceneObject()->Name(), "ApplicationManager");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("ApplicationManager is duplicated")));
}

TEST_F(SingletonBasesTest, PlainSingletonIsMadeOnFirstAccess) {
    // The counter is not reset between tests, so the check is relative: two accesses under
    // different names raise it by one.
    int before = Counter::made;
    Counter& first = Counter::Instance();
    EXPECT_EQ(&Counter::GetInstance(), &first);
    EXPECT_EQ(Counter::made, before + 1);
}

TEST_F(SingletonBasesTest, QuitGameAsksTheApplicationToEnd) {
    ApplicationManager::QuitGame();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(SingletonBasesTest, InvokeCallsOnceAfterItsGameTimeAndSurvivesASceneSwitch) {
    Boot();
    int calls = 0;
    CoroutineManager::Invoke(1.5f, [&calls] { ++calls; });
    // The scene switch starts while the delayed call is pending, so the routine must not belong to
    // an object that goes with the old scene.
    ScreenTransitionManager::SwitchStart(Level::Home, 0);
    // The margins absorb rounding: three frames short of 1.5 seconds nothing has run, and four
    // frames later, one past the mark, the call has been made.
    Frames(FramesFor(1.5) - 3);
    EXPECT_EQ(calls, 0);
    Frames(4);
    EXPECT_EQ(calls, 1);
    Frames(120);
    EXPECT_EQ(calls, 1);

    // A null callback is accepted; the wait runs its time and ends without calling anything.
    Engine::RoutineHandle empty = CoroutineManager::Invoke(1.5f, nullptr);
    Frames(FramesFor(1.5) + 1);
    EXPECT_FALSE(empty.IsRunning());
}

TEST_F(SingletonBasesTest, InvokeFollowsScaledTime) {
    Boot();
    int calls = 0;
    Engine::Time::SetTimeScale(0.5f);
    CoroutineManager::Invoke(1.0f, [&calls] { ++calls; });
    // At half speed 1.5 seconds of frames give 0.75 seconds of game time, short of the 1.0 asked
    // for. Another 0.6 bring it to 1.05, and the call is made.
    Frames(FramesFor(1.5));
    EXPECT_EQ(calls, 0);
    Frames(FramesFor(0.6));
    EXPECT_EQ(calls, 1);
}

TEST_F(SingletonBasesTest, CoroutineStopStopsTheRunOfThatRoutineOnly) {
    Boot();
    std::vector<int> ticks;
    // The vector is passed as a parameter, not captured: a coroutine copies its parameters into
    // its own frame, while captures stay in the lambda object and are lost with it.
    auto count = [](std::vector<int>* out, int id) -> Engine::Routine {
        for (;;) {
            out->push_back(id);
            co_yield nullptr;
        }
    };
    // Kept in a variable because the same enumerator has to be handed to CoroutineStop later; the
    // second run comes from the same function and must go on.
    Engine::Enumerator first = count(&ticks, 1);
    CoroutineManager::Coroutine(first);
    CoroutineManager::Coroutine(count(&ticks, 2));
    CoroutineManager::CoroutineStop(first);
    // Drops what both runs recorded before the stop, so the two entries that follow are one tick
    // of the second run per frame.
    ticks.clear();
    Frames(2);
    EXPECT_THAT(ticks, ElementsAre(2, 2));
}

TEST_F(SingletonBasesTest, ActionListRunsInOrderWithSelfRemovalAndAppendsInTheSameFrame) {
    Boot();
    std::vector<std::string> ran;
    UpdateManager::Action late = [&ran] { ran.push_back("late"); };
    UpdateManager::Action once = [&ran] {
        ran.push_back("once");
        UpdateManager::ClearSelf();
    };
    // `late` is not listed yet in the first frame, so Destroy finds nothing to remove and Create
    // appends it to the round in progress, where it still runs.
    UpdateManager::Action appender = [&ran, late] {
        ran.push_back("appender");
        UpdateManager::Destroy(late);
        UpdateManager::Create(late);
    };
    UpdateManager::Action after = [&ran] { ran.push_back("after"); };
    UpdateManager::Create(once);
    // `after` follows the action that removes itself, so it would be the one missed if the removal
    // shifted the list under the running round.
    UpdateManager::Create(after);
    UpdateManager::Create(appender);
    UpdateManager::Create(nullptr);

    Frames(1);
    EXPECT_THAT(ran, ElementsAre("once", "after", "appender", "late"));
    ran.clear();
    UpdateManager::ClearSelf();  // outside a run: nothing
    UpdateManager::Destroy(appender);
    Frames(1);
    // `once` removed itself in the first frame and `appender` was just destroyed, while `late`
    // stays listed without being added again.
    EXPECT_THAT(ran, ElementsAre("after", "late"));
}

}  // namespace
}  // namespace FrameworkTests
