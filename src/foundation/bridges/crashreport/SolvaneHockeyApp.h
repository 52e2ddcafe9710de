#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/signals/Signal.h"
#include "platform/crashreport/CrashReportAgent.h"

namespace Solvane::CrashReport {

// The client's crash reporter: one component on a persistent object of its own, started once. It
// uploads the handled-exception logs left from earlier runs, keeps at most the config's number of logs
// waiting, and gives every report the account id of the last login.
class SolvaneHockeyApp : public Platform::CrashReportAgent {
public:
    // The one reporter; none until Create.
    static Engine::Ref<SolvaneHockeyApp> instance();

    // Makes and starts the reporter unless there is one.
    static void Create();
    // The event that announces every completed login; the reporter made next listens to it. Without it
    // the reporter does not hear of logins.
    static void SetLoginEvent(Signals::Signal<>* loginEvent);
    void StartSolvaneCrashReport();
    static void SetNativePluginUserId(const std::string& userId);

    void WriteExceptionLog(const std::string& logString, const std::string& stackTrace);
    // Drops the log when the config's number of logs is already waiting.
    void WriteLogToDisk(const std::string& logString, const std::string& stackTrace) override;
    // With the account id and the contact "ManagedException" when a config is bound.
    Platform::CrashLogForm CreateForm(const std::filesystem::path& log) override;

protected:
    void OnCreate() override;
};

}  // namespace Solvane::CrashReport
