#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "platform/crashreport/CrashReportRecords.h"

namespace Platform {

// The crash-report package's component. It holds the crash manager's settings, writes handled
// exceptions as log files into the persistent folder's "logs" folder and uploads stored logs. Its owner
// fills the settings and starts it; a derived class may change how a log is written and what its upload
// carries.
class CrashReportAgent : public Engine::Component {
public:
    // The scene object's name, which the native side calls back on.
    static constexpr const char* kObjectName = "CrashReportAgent";

    std::string serverURL;
    std::string appID;
    std::string secret;
    CrashAuthenticatorType authenticatorType = CrashAuthenticatorType::Anonymous;
    bool autoUploadCrashes = false;
    bool exceptionLogging = false;
    bool userMetrics = false;
    bool updateAlert = false;
    std::string packageID;

    // <persistent folder>/logs
    static std::filesystem::path LogFolder();

    // The package's writer: one new file in the log folder with the app's facts, the time, the log line
    // and the stack trace. A file that cannot be written is given up; the game goes on.
    virtual void WriteLogToDisk(const std::string& logString, const std::string& stackTrace);
    // The package's upload form of a stored log: the field "log" with the file's text.
    virtual CrashLogForm CreateForm(const std::filesystem::path& log);

protected:
    void CreateLogDirectory() const;
    // The stored logs, oldest first; none when the folder is missing.
    static std::vector<std::filesystem::path> GetLogFiles();
    // Uploads the logs one per frame; a log the service took is deleted, the others stay for next time.
    Engine::Routine SendLogs(std::vector<std::filesystem::path> logs);
    // serverURL when set, else the package's default address (setting "crash_report.server_url").
    std::string GetBaseURL() const;
    void StartCrashManager(const CrashManagerSettings& settings) const;
};

}  // namespace Platform
