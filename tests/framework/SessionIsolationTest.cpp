/*
 * Shows that process-wide state left behind by one run is gone in the next. A single table pairs,
 * for each piece of state, a step that changes it with a check that it is as at a run's start. The
 * test carries out each step and confirms that its check notices the change, then restarts the
 * session, steps two frames and asks all the checks again. What the steps need to remember lies in
 * the fixture object, which lives on through the restart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetManager.h"
#include "devtools/DebugMenuManager.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/loop/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/thread/ThreadPool.h"
#include "engine/web/CookieJar.h"
#include "engine/web/NetworkReachability.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/log/NullLogger.h"
#include "foundation/operations/EmptyOperation.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/PageSwitch.h"
#include "network/clock/ActionTime.h"
#include "network/config/EnvironmentDefine.h"
#include "network/config/EnvironmentDefineProd.h"
#include "network/http/JsonDataAPI.h"
#include "network/http/PHPSession.h"
#include "network/http/UserAgent.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"
#include "platform/quenta/QGLLog.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace SessionIsolationTests {
namespace {

// One piece of process-wide state: how a run leaves it, and whether it is as a run starts. Work left
// pending for a later frame is only looked at in the next run, as looking would carry it out.
struct Sample {
    // Printed with a failed expectation, so it is what tells the rows apart in the output.
    const char* what;
    // Changes the state and does not put it back; cleaning up is the restart's task.
    std::function<void()> leave;
    // Asked up to twice: it must answer false right after `leave` and true after the restart. A
    // check that could only answer true would be caught by the first question.
    std::function<bool()> asAtStart;
    bool pending = false;
};

// A type used nowhere else in this test, so the service locator can resolve it only if the row's
// own binding is still there.
struct NeverBound {
    virtual ~NeverBound() = default;
};

// Two runs in a row, as two fixtures are: the preference store and the folders of both lie in one
// temporary folder, as on one device.
class SessionIsolationTest : public TestSupport::EngineFixture {
protected:
    // Both runs get the same folder, so a change of folder cannot be the reason why the key of the
    // preference row has vanished.
    void SetUpSession() override { Engine::Preferences::UseFolder(device.Path()); }

    // Steps frames of the current run: what a run left waiting would run now.
    static void RunFrames() { Frames(2); }

    TestSupport::TempDir device;
    std::vector<std::string> logged;
    // Held until the fixture ends, because the row compares addresses: were the object freed at
    // the restart, a new one could land at the same address and look like the old one. The same
    // goes for `browser`.
    std::shared_ptr<QuentaGameLib::LocalPaymentPlugin> plugin;
    std::shared_ptr<Platform::LocalSystemBrowser> browser;
    // Stays alive across the restart, so Instance can become null only because the restart cleared
    // it, not because the object was destroyed.
    std::unique_ptr<Brevant::Core::Scene::PageSwitch> pageSwitch;
    // Not set back between the runs. The check therefore compares the count before and after its
    // own frames instead of expecting a fixed number.
    int hookRuns = 0;
    bool mainThreadActionRan = false;
    // The clock's reading just after it was moved forward, kept as the mark that the next run's
    // clock has to stay below.
    double monotonicLeft = 0;
};

TEST_F(SessionIsolationTest, ARunLeavesNoStateOfAnyWingToTheNext) {
    using Brevant::Core::Config::EnvironmentDefine;
    using Solvane::Http::Util::ServerTime;
    // The frame clock stands first for a reason: it expects exactly the two frames stepped after
    // the restart, while the checks of the frame hooks and of the main-thread actions step two
    // more each. Placed behind one of those, it would read 4 and fail. New rows whose checks step
    // frames belong after it.
    const std::vector<Sample> samples = {
        // Engine faces.
        {"frame clock", [] { Frames(5); }, [] { return Engine::Time::FrameCount() == 2; }},
        {"monotonic clock",
         [this] {
             // Moves the clock an hour ahead. In the first run it can only read the mark or more,
             // so the check says false; a clock still carrying that hour would fail the same way
             // after the restart.
             Engine::MonotonicClock::AdvanceForTests(3600.0);
             monotonicLeft = Engine::MonotonicClock::Now();
         },
         [this] { return Engine::MonotonicClock::Now() < monotonicLeft; }},
        {"device clock", [] { Engine::DeviceClock::FreezeForTests(Engine::DeviceClock::TimePoint{}); },
         [] { return Engine::DeviceClock::UtcNow() > Engine::DeviceClock::TimePoint{}; }},
        {"input",
         [] {
             // The touch is put down and never lifted, and the frame lets the input take it in, so
             // a finger is still held when the run ends.
             Engine::Input::InjectTouchDown(1, 5.0f, 5.0f);
             Frames(1);
         },
         [] { return Engine::Input::TouchCount() == 0; }},
        {"screen", [] { Engine::Screen::SetSize(320, 200); }, [] { return Engine::Screen::Width() != 320; }},
        {"application",
         [] {
             // Two settings share this row. In the first run one changed value is enough for the
             // check to say false, but after the restart both must be back.
             Engine::Application::SetTargetFrameRate(30);
             Engine::Application::Quit();
         },
         [] {
             return !Engine::Application::IsQuitRequested() &&
                    Engine::Application::TargetFrameRate() == Engine::Application::kPlatformDefaultFrameRate;
         }},
        {"settings", [] { Engine::Settings::Override("test.isolation", "left"); },
         [] { return Engine::Settings::GetOr("test.isolation", "") != "left"; }},
        {"log sink",
         [this] {
             // The sink captures the fixture and would go on writing into `logged` if it outlived
             // the run.
             Engine::Log::SetSink(
                 [this](Engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
         },
         [this] {
             // Writes one line and looks whether the list grew. Other lines may have been logged
             // already, so only the difference counts.
             const std::size_t before = logged.size();
             Engine::Log::Info("a line the sink would hear");
             return logged.size() == before;
         }},
        {"preference store", [] { Engine::Preferences::SetInt("isolation", 1); },
         [] { return !Engine::Preferences::HasKey("isolation"); }},
        {"reachability", [] { Engine::NetworkReachability::Set(Engine::NetworkAccess::None); },
         [] { return Engine::NetworkReachability::Current() == Engine::NetworkAccess::LocalNetwork; }},
        {"cookies", [] { Engine::CookieJar::Shared().Store("https://example.com/", "left=1"); },
         [] { return Engine::CookieJar::Shared().CookieHeader("https://example.com/").empty(); }},
        {"resources",
         [] { Engine::Resources::Register("Isolation/left", std::make_shared<Engine::TextAsset>("left")); },
         [] { return !Engine::Resources::Exists("Isolation/left"); }},
        {"scenes",
         [] {
             // The frame after the load lets the scene become the active one, so the row covers
             // both the registration and the active scene's name.
             Engine::SceneManager::Register("SceneLeft", [] {});
             Engine::SceneManager::LoadSceneAsync("SceneLeft");
             Frames(1);
         },
         [] {
             return !Engine::SceneManager::IsRegistered("SceneLeft") &&
                    Engine::SceneManager::ActiveSceneName().empty();
         }},
        {"world", [] { Engine::SceneObject::Create("left behind")->MarkPersistent(); },
         [] { return Engine::SceneObject::Find("left behind") == nullptr; }},
        {"routines",
         [] {
             // The function answers true each time, so the routine never finishes by itself and a
             // running count of zero has to come from the restart.
             Engine::RoutineScheduler::Start(
                 nullptr, std::make_shared<Engine::FunctionEnumerator>([](std::any&) { return true; }));
         },
         [] { return Engine::RoutineScheduler::RunningCount() == 0; }},
        {"frame hooks",
         [this] { Engine::Loop::AddHook(Engine::FramePhase::EarlyUpdate, [this] { ++hookRuns; }); },
         [this] {
             // Steps two frames on its own: a hook still in place raises the count within them,
             // and an unchanged count means it is gone.
             const int before = hookRuns;
             RunFrames();
             return hookRuns == before;
         }},
        // Foundation.
        {"service locator",
         [] { Solvane::Common::DefaultContainer::Bind<NeverBound>(std::make_shared<NeverBound>()); },
         [] {
             // The exception is the good outcome here: Resolve throws std::out_of_range when
             // nothing is bound. An exception of another type is not caught and fails the test.
             try {
                 Solvane::Common::DefaultContainer::Resolve<NeverBound>();
                 return false;
             } catch (const std::out_of_range&) {
                 return true;
             }
         }},
        {"game defines", [] { Brevant::Define::GameDefine::CameraOnLine() = false; },
         [] { return Brevant::Define::GameDefine::CameraOnLine(); }},
        {"null logger", [] { Solvane::Common::NullLogger::Instance().SetLogEnabled(false); },
         [] { return Solvane::Common::NullLogger::Instance().logEnabled(); }},
        {"shared empty operation",
         [] {
             // Default hands out one shared object, so a state set on it here is what later users
             // would get as well.
             Solvane::Common::EmptyOperation<>::Default()->SetState(Solvane::Common::OperationState::Done);
         },
         [] {
             return Solvane::Common::EmptyOperation<>::Default()->State() ==
                    Solvane::Common::OperationState::Unused;
         }},
        {"server clock", [] { ServerTime::SetNow(Solvane::DateTime(2020, 1, 1, 0, 0, 0)); },
         [] { return !ServerTime::IsSet(); }},
        {"main-thread actions",
         [this] {
             // Queued from a worker, as decoded answers are; on the main thread it would run at once.
             std::promise<void> queued;
             Engine::ThreadPool::Shared().Enqueue([this, &queued] {
                 Solvane::Common::SolvaneCoroutine::RunInMainThread([this] { mainThreadActionRan = true; });
                 queued.set_value();
             });
             // Without this wait the restart could come before the action is in the queue, and the
             // row would prove nothing. `queued` is also a local that the worker uses by
             // reference.
             queued.get_future().wait();
         },
         [this] {
             // Initialize and the two frames give a leftover action its chance to run, so a flag
             // that stays false means the queue was emptied. Nothing sets the flag back to false,
             // which is why the row is pending: asking in the first run would carry the action out
             // and spoil the second answer.
             Solvane::Common::SolvaneCoroutine::Initialize();
             RunFrames();
             return !mainThreadActionRan;
         },
         true},
        // Network.
        {"user identity", [] { Solvane::Http::DorroUserInfo::SetUserId(42); },
         [] { return Solvane::Http::DorroUserInfo::UserId() == 0; }},
        {"action clock",
         [] {
             // Sets the server time itself instead of relying on the earlier row, then lets the
             // action clock take it over. The check wants a year after 2020, so a value of 2020
             // counts as left behind.
             ServerTime::SetNow(Solvane::DateTime(2020, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc));
             Solvane::Http::Util::ActionTime::Update();
         },
         [] { return Solvane::Http::Util::ActionTime::Value().Year() > 2020; }},
        {"environment",
         [] { EnvironmentDefine::Bind(std::make_shared<Brevant::Core::Config::EnvironmentDefineProd>()); },
         [] { return EnvironmentDefine::Instance() == nullptr; }},
        {"session id", [] { Solvane::Http::PHPSession::SetSessionId("left"); },
         [] { return Solvane::Http::PHPSession::SessionId().empty(); }},
        {"user agent", [] { Solvane::Http::UserAgent::SetProductName("Left"); },
         [] { return Solvane::Http::UserAgent::ProductName().empty(); }},
        {"JSON client", [] { Solvane::Http::JsonDataAPI::SetProtocol(nullptr); },
         [] { return Solvane::Http::JsonDataAPI::Protocol() != nullptr; }},
        // Framework.
        {"page switch", [this] { pageSwitch = std::make_unique<Brevant::Core::Scene::PageSwitch>(); },
         [] { return Brevant::Core::Scene::PageSwitch::Instance() == nullptr; }},
        // Platform stand-ins.
        {"payment service",
         [this] {
             plugin = std::make_shared<QuentaGameLib::LocalPaymentPlugin>();
             QuentaGameLib::Payment::SetPlugin(plugin);
         },
         [this] { return &QuentaGameLib::Payment::Plugin() != plugin.get(); }},
        {"service slot",
         [this] {
             // Get returns a reference, so the check compares the address of the installed browser
             // with the one kept in the fixture.
             browser = std::make_shared<Platform::LocalSystemBrowser>();
             Platform::SystemBrowser::Install(browser);
         },
         [this] { return &Platform::SystemBrowser::Get() != browser.get(); }},
        {"call log switch", [] { QuentaGameLib::QGLLog::isDebugBuild() = true; },
         [] { return !QuentaGameLib::QGLLog::isDebugBuild(); }},
        // UI, developer tools and assets.
        {"popup animation",
         [] {
             Brevant::UI::PopUpAnimeParameter::progress().Set(1,
                                                              Brevant::UI::PopUpAnimeParameter::AnimType::In);
         },
         [] { return !Brevant::UI::PopUpAnimeParameter::IsProgress(); }},
        {"developer menu", [] { Brevant::Support::DebugMenuManager::IsHide() = true; },
         [] { return !Brevant::Support::DebugMenuManager::IsHide(); }},
        {"asset manager",
         [] { Engine::SceneObject::Create("assets")->AddComponent<Brevant::Core::Manager::AssetManager>(); },
         [] { return !Brevant::Core::Manager::AssetManager::SharedInstance(); }},
    };

    // Each row is checked right after its own step, before the next row changes anything. EXPECT
    // is used instead of ASSERT so that one run reports every row that fails.
    for (const Sample& sample : samples) {
        sample.leave();
        if (!sample.pending) {
            EXPECT_FALSE(sample.asAtStart()) << sample.what << ": the first run did not change it";
        }
    }
    // The frames come after the restart and before the checks, so that work left waiting by the
    // first run would show its effect by the time the rows are asked.
    RestartSession();
    RunFrames();
    for (const Sample& sample : samples) {
        EXPECT_TRUE(sample.asAtStart()) << sample.what << ": the second run found what the first left";
    }
}

}  // namespace
}  // namespace SessionIsolationTests
