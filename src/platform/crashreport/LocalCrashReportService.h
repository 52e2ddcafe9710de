#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/crashreport/ICrashReportService.h"

namespace Platform {

// The local stand-in of the crash-report service: it sends nothing and keeps every start, every
// account id the plugin was given and every uploaded form, in order. Tests make uploads fail.
class LocalCrashReportService : public ICrashReportService {
public:
    struct Upload {
        std::string serverURL;
        CrashLogForm form;
    };

    void StartCrashManager(const CrashManagerSettings& settings) override { starts_.push_back(settings); }
    void setSolvaneUserId(const std::string& userId) override { userIds_.push_back(userId); }
    bool UploadLog(const std::string& serverURL, const CrashLogForm& form) override {
        if (refuseUploads_) {
            return false;
        }
        uploads_.push_back({serverURL, form});
        return true;
    }

    void RefuseUploads(bool refuse) { refuseUploads_ = refuse; }

    const std::vector<CrashManagerSettings>& Starts() const { return starts_; }
    const std::vector<std::string>& UserIds() const { return userIds_; }
    const std::vector<Upload>& Uploads() const { return uploads_; }

private:
    std::vector<CrashManagerSettings> starts_;
    std::vector<std::string> userIds_;
    std::vector<Upload> uploads_;
    bool refuseUploads_ = false;
};

}  // namespace Platform
