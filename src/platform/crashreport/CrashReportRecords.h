#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

enum class CrashAuthenticatorType : std::int32_t { Anonymous = 0, Device = 1, UserIdentifier = 2 };

// What the native crash manager starts with, in the order the package hands it over.
struct CrashManagerSettings {
    std::string serverURL;
    std::string appID;
    std::string secret;
    CrashAuthenticatorType authenticatorType = CrashAuthenticatorType::Anonymous;
    bool updateAlert = false;
    bool userMetrics = false;
    bool autoUploadCrashes = false;

    bool operator==(const CrashManagerSettings&) const = default;
};

// The fields of one stored log's upload, in the order they are sent.
struct CrashLogForm {
    std::vector<std::pair<std::string, std::string>> fields;

    void Add(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
    // The first field of the name; none when it is not there.
    std::optional<std::string> Get(const std::string& name) const {
        for (const auto& [key, value] : fields) {
            if (key == name) {
                return value;
            }
        }
        return std::nullopt;
    }
};

}  // namespace Platform
