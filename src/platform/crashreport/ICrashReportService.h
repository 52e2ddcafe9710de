#pragma once

#include <string>

#include "platform/crashreport/CrashReportRecords.h"

namespace Platform {

// The outside crash-report service: its native crash manager, the native plugin's account id that
// crashes carry (setSolvaneUserId is the plugin's method name; the plugin takes the running activity
// itself), and the upload of a log the app stored.
class ICrashReportService {
public:
    virtual ~ICrashReportService() = default;

    virtual void StartCrashManager(const CrashManagerSettings& settings) = 0;
    virtual void setSolvaneUserId(const std::string& userId) = 0;
    // True when the service took the log.
    virtual bool UploadLog(const std::string& serverURL, const CrashLogForm& form) = 0;
};

}  // namespace Platform
