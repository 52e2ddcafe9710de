#pragma once

#include <optional>
#include <string>

namespace Solvane::Http {

// The "User-Agent" every connection sends: the library's one-word client identifier, the product
// name, the bundle version and, in parentheses, the device model and operating system. Main thread.
class UserAgent {
public:
    static constexpr const char* kClientIdentifier = "SolvaneHttp";

    // Built on first use and kept until a setter clears it.
    static const std::string& GetUserAgent();
    static const std::string& ProductName();
    static void SetProductName(std::string name);
    static const std::string& BundleVersion();
    static void SetBundleVersion(std::string version);
};

}  // namespace Solvane::Http
