/*
 * Keeps one crash reporter in the engine session and ties it to whichever ICrashReportConfig is
 * bound. Create builds the component, starts it and subscribes the login handler; starting takes
 * the app id, sends logs already on disk and then starts the crash manager. The config is resolved
 * anew at each use, and each use has a path for none being bound. SetLoginEvent has to come before
 * Create, which is the only place that looks at the signal.
 */
#include "foundation/bridges/crashreport/SolvaneHockeyApp.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/core/Session.h"
#include "engine/loop/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/NetworkReachability.h"
#include "foundation/bridges/crashreport/CrashReportConfigDefault.h"
#include "foundation/bridges/nativeutil/FennisoftIdentifierManager.h"
#include "foundation/config/ICrashReportConfig.h"
#include "foundation/locator/DefaultContainer.h"
#include "platform/crashreport/CrashReportService.h"

namespace Solvane::CrashReport {
namespace {

// The signal is borrowed, not owned: it must still be alive when Create adds the listener.
struct Reporter {
    Engine::Ref<SolvaneHockeyApp> instance;
    Signals::Signal<>* loginEvent = nullptr;
};

Reporter& reporter() {
    return Engine::Session::Current().Get<Reporter>();
}

// None when nothing is bound, as before the configuration is set up.
std::shared_ptr<ICrashReportConfig> boundConfig() {
    try {
        return Common::DefaultContainer::Resolve<ICrashReportConfig>();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

// Reads the UUID when the signal fires, not when the listener is added, so the config gets the
// account of that login.
void rememberLoggedInAccount() {
    if (auto config = boundConfig()) {
        config->SetUserId(NativeInterfaces::FennisoftIdentifierManager::UUID());
    }
}

std::size_t storedLogCount() {
    std::size_t count = 0;
    // Given an error code, the iterator's constructor yields an end iterator for a folder it
    // cannot open, so the count is then 0 instead of an exception.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(Platform::CrashReportAgent::LogFolder(), error)) {
        if (entry.is_regular_file()) {
            ++count;
        }
    }
    return count;
}

}  // namespace

Engine::Ref<SolvaneHockeyApp> SolvaneHockeyApp::instance() {
    return reporter().instance;
}

void SolvaneHockeyApp::Create() {
    if (reporter().instance) {
        return;
    }
    Engine::SceneObject* object = Engine::SceneObject::Create(kObjectName);
    reporter().instance = object->AddComponent<SolvaneHockeyApp>();
    reporter().instance->StartSolvaneCrashReport();
    if (reporter().loginEvent) {
        reporter().loginEvent->AddListener(&rememberLoggedInAccount);
    }
}

void SolvaneHockeyApp::SetLoginEvent(Signals::Signal<>* loginEvent) {
    reporter().loginEvent = loginEvent;
}

void SolvaneHockeyApp::OnCreate() {
    serverURL = "";
    autoUploadCrashes = true;
    exceptionLogging = true;
    userMetrics = true;
    updateAlert = false;
    packageID = Engine::Application::BundleIdentifier();
}

void SolvaneHockeyApp::StartSolvaneCrashReport() {
    if (auto config = boundConfig()) {
        appID = config->GetAppId();
    }
    GetSceneObject()->MarkPersistent();
    // Comes before GetLogFiles, which needs the folder to list.
    CreateLogDirectory();
    // With no network SendLogs is not started, so the logs stay on disk and keep counting towards
    // the limit in WriteLogToDisk.
    if (exceptionLogging && Engine::NetworkReachability::Current() != Engine::NetworkAccess::None) {
        StartRoutine(SendLogs(GetLogFiles()));
    }
    const std::string address = GetBaseURL();
    StartCrashManager(
        {address, appID, secret, authenticatorType, updateAlert, userMetrics, autoUploadCrashes});
}

void SolvaneHockeyApp::SetNativePluginUserId(const std::string& userId) {
    Platform::CrashReportService::Get().setSolvaneUserId(userId);
}

void SolvaneHockeyApp::WriteExceptionLog(const std::string& logString, const std::string& stackTrace) {
    WriteLogToDisk(logString, stackTrace);
}

void SolvaneHockeyApp::WriteLogToDisk(const std::string& logString, const std::string& stackTrace) {
    const auto config = boundConfig();
    const std::int32_t limit =
        config ? config->GetMaxLogCount() : CrashReportConfigDefault::DefaultMaxLogCount;
    // With a limit of 20, a log is written while 19 files are stored and dropped at 20. The max
    // turns a negative limit into 0; cast directly to size_t it would become a huge number and
    // lift the limit.
    if (!std::filesystem::exists(LogFolder()) ||
        storedLogCount() < static_cast<std::size_t>(std::max(limit, 0))) {
        CrashReportAgent::WriteLogToDisk(logString, stackTrace);
    }
}

Platform::CrashLogForm SolvaneHockeyApp::CreateForm(const std::filesystem::path& log) {
    Platform::CrashLogForm form = CrashReportAgent::CreateForm(log);
    if (auto config = boundConfig()) {
        form.Add("userID", config->GetUserId());
        form.Add("contact", "ManagedException");
    }
    return form;
}

}  // namespace Solvane::CrashReport
