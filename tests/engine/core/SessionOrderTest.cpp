#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/loop/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/thread/ThreadPool.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace SessionOrderTests {
namespace {

using Engine::SessionStage;

// What a destroy step read at the end of its session.
struct Seen {
    int64_t frames = -1;
    int touches = -1;
    std::string setting;
    int preference = -1;
    int screenWidth = -1;
    bool resourceThere = false;
    std::string activeScene;
    bool mainThread = false;
    bool poolTookWork = false;
    std::atomic<bool> workRan{false};
};

class ReadsOnDestroy : public Engine::Component {
public:
    explicit ReadsOnDestroy(Seen& seen) : seen_(seen) {}

protected:
    void OnDestroy() override {
        seen_.frames = Engine::Time::FrameCount();
        seen_.touches = Engine::Input::TouchCount();
        seen_.setting = Engine::Settings::GetOr("test.session_order", "");
        seen_.preference = Engine::Preferences::GetInt("level", -1);
        seen_.screenWidth = Engine::Screen::Width();
        seen_.resourceThere = Engine::Resources::Exists("Texts/kept");
        seen_.activeScene = Engine::SceneManager::ActiveSceneName();
        seen_.mainThread = Engine::Loop::IsMainThread();
        Seen* seen = &seen_;
        seen_.poolTookWork = Engine::ThreadPool::Shared().Enqueue([seen] { seen->workRan = true; });
    }

private:
    Seen& seen_;
};

// The world ends first: a component destroyed by the session's end still reads that session's clock,
// input, settings, preferences, screen, resources, scenes and main thread, and may hand work to its pool.
TEST(SessionOrderTest, DestroyStepsAtTheEndReadTheFacesOfTheirOwnSession) {
    TestSupport::TempDir preferences;
    Seen seen;
    {
        Engine::Session session;
        Engine::Loop::BindMainThread();
        Engine::Preferences::UseFolder(preferences.Path());
        Engine::Preferences::SetInt("level", 7);
        Engine::Settings::Override("test.session_order", "this run");
        Engine::Screen::SetSize(640, 480);
        Engine::Resources::Register("Texts/kept", std::make_shared<Engine::TextAsset>("kept"));
        Engine::SceneManager::Register("SceneKept", [] {});
        Engine::SceneManager::LoadSceneAsync("SceneKept");
        Engine::Input::InjectTouchDown(1, 10.0f, 10.0f);
        Engine::Loop::StepFrames(3, TestSupport::kFrame);
        Engine::SceneObject* reader = Engine::SceneObject::Create("reader");
        reader->MarkPersistent();
        reader->AddComponent<ReadsOnDestroy>(seen);
    }
    EXPECT_EQ(seen.frames, 3);
    EXPECT_EQ(seen.touches, 1);
    EXPECT_EQ(seen.setting, "this run");
    EXPECT_EQ(seen.preference, 7);
    EXPECT_EQ(seen.screenWidth, 640);
    EXPECT_TRUE(seen.resourceThere);
    EXPECT_EQ(seen.activeScene, "SceneKept");
    EXPECT_TRUE(seen.mainThread);
    EXPECT_TRUE(seen.poolTookWork);
    EXPECT_TRUE(seen.workRan) << "the pool ran its queue before it ended";
}

// A game state that work items write into; at its end it notes how many had.
int talliedAtEnd = -1;
struct Tally {
    std::atomic<int> written{0};
    ~Tally() { talliedAtEnd = written.load(); }
};

// Of the workers' stage and made after the pool, so it ends just before the pool: it lets the held work
// items go.
struct Gate {
    static constexpr SessionStage kSessionStage = SessionStage::Workers;
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    ~Gate() { open.set_value(); }
};

TEST(SessionOrderTest, WorkStillQueuedRunsBeforeTheGameStatesItWritesIntoEnd) {
    constexpr int kItems = 20;
    talliedAtEnd = -1;
    {
        Engine::Session session;
        Tally& tally = session.Get<Tally>();
        Engine::ThreadPool& pool = Engine::ThreadPool::Shared();
        std::shared_future<void> opened = session.Get<Gate>().opened;
        for (int i = 0; i < kItems; ++i) {
            ASSERT_TRUE(pool.Enqueue([opened, &tally] {
                opened.wait();
                ++tally.written;
            }));
        }
    }
    EXPECT_EQ(talliedAtEnd, kItems);
}

}  // namespace
}  // namespace SessionOrderTests
