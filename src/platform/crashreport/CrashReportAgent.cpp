/*
 * Stores handled errors as text files and uploads stored ones. Writing and sending share no state
 * in memory, only the log folder, so logs left by an earlier run can be sent too. Sending builds
 * each form through the overridable CreateForm and deletes a file only after the service has
 * accepted it.
 */
#include "platform/crashreport/CrashReportAgent.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loop/Application.h"
#include "platform/crashreport/CrashReportService.h"

namespace Platform {
namespace {

// Names sort by time of writing; the sequence keeps two logs of one millisecond apart.
std::string nextLogName() {
    // Counted for the whole process, not per session: two sessions' logs in one folder never share a name.
    static unsigned sequence = 0;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         Engine::DeviceClock::UtcNow().time_since_epoch())
                         .count();
    char name[64];
    // Zero padding makes text order match time order: millisecond 5 with sequence 7 gives
    // LogFile_000000000000005_0007.log. The modulo keeps the sequence at four digits.
    std::snprintf(name, sizeof(name), "LogFile_%015lld_%04u.log", static_cast<long long>(now),
                  sequence++ % 10000);
    return name;
}

std::string utcText() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(Engine::DeviceClock::UtcNow());
    std::tm parts{};
    // Fills the local struct instead of the shared one gmtime returns. The parts are in UTC, which
    // the Z in the format below states.
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace

std::filesystem::path CrashReportAgent::LogFolder() {
    return std::filesystem::path(Engine::ApplicationFolders::PersistentDataPath()) / "logs";
}

void CrashReportAgent::WriteLogToDisk(const std::string& logString, const std::string& stackTrace) {
    std::ostringstream text;
    text << "Package: " << packageID << "\n"
         << "Version: " << Engine::Application::Version() << "\n"
         << "OS: " << Engine::DeviceInfo::OperatingSystem() << "\n"
         << "Model: " << Engine::DeviceInfo::Model() << "\n"
         << "Date: " << utcText() << "\n\n"
         << logString << "\n"
         << stackTrace << "\n";
    // std::filesystem errors derive from std::system_error, so this one handler covers them as
    // well.
    try {
        Engine::AtomicFile::Write(LogFolder() / nextLogName(), text.str());
    } catch (const std::system_error& error) {
        Engine::Log::Error(std::string("crash log not written: ") + error.what());
    }
}

CrashLogForm CrashReportAgent::CreateForm(const std::filesystem::path& log) {
    // Binary mode passes the bytes on as stored. A log that cannot be opened still yields the
    // field, with empty text.
    std::ifstream file(log, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    CrashLogForm form;
    form.Add("log", text.str());
    return form;
}

void CrashReportAgent::CreateLogDirectory() const {
    // The error code form reports a failure instead of throwing, and a folder that already exists
    // is no error.
    std::error_code error;
    std::filesystem::create_directories(LogFolder(), error);
    if (error) {
        Engine::Log::Error("crash log folder not made: " + error.message());
    }
}

std::vector<std::filesystem::path> CrashReportAgent::GetLogFiles() {
    std::vector<std::filesystem::path> logs;
    std::error_code error;
    // With an error code, a missing folder gives the end iterator, so the loop body does not run
    // and nothing is thrown.
    for (const auto& entry : std::filesystem::directory_iterator(LogFolder(), error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".log") {
            logs.push_back(entry.path());
        }
    }
    // Directory iteration has no set order. The paths share one folder, so sorting them compares
    // the time-stamped names.
    std::sort(logs.begin(), logs.end());
    return logs;
}

// The list is taken by value because the coroutine keeps its own copy across yields, while a
// reference could outlive the caller's vector.
Engine::Routine CrashReportAgent::SendLogs(std::vector<std::filesystem::path> logs) {
    const std::string address = GetBaseURL();
    for (const std::filesystem::path& log : logs) {
        if (CrashReportService::Get().UploadLog(address, CreateForm(log))) {
            std::error_code ignored;
            // A failed delete does not stop the batch; the file stays in the folder, and a later
            // GetLogFiles lists it again.
            std::filesystem::remove(log, ignored);
        }
        // Yields after each log, accepted or refused, so three logs are spread over three steps
        // and one refusal does not hold back the rest.
        co_yield nullptr;
    }
}

std::string CrashReportAgent::GetBaseURL() const {
    return serverURL.empty() ? Engine::Settings::GetOr("crash_report.server_url", "") : serverURL;
}

void CrashReportAgent::StartCrashManager(const CrashManagerSettings& settings) const {
    CrashReportService::Get().StartCrashManager(settings);
}

}  // namespace Platform
