#include "network/http/UserAgent.h"

#include "engine/core/Session.h"
#include "engine/device/DeviceInfo.h"

namespace Solvane::Http {
namespace {

struct UserAgentState {
    std::optional<std::string> userAgent;
    std::string productName;
    std::string bundleVersion;
};

UserAgentState& userAgentState() {
    return Engine::Session::Current().Get<UserAgentState>();
}

}  // namespace

const std::string& UserAgent::GetUserAgent() {
    UserAgentState& s = userAgentState();
    if (!s.userAgent) {
        s.userAgent = std::string(kClientIdentifier) + " " + s.productName + " " + s.bundleVersion + " (" +
                      Engine::DeviceInfo::Model() + " " + Engine::DeviceInfo::OperatingSystem() + ")";
    }
    return *s.userAgent;
}

const std::string& UserAgent::ProductName() {
    return userAgentState().productName;
}

void UserAgent::SetProductName(std::string name) {
    userAgentState().productName = std::move(name);
    userAgentState().userAgent.reset();
}

const std::string& UserAgent::BundleVersion() {
    return userAgentState().bundleVersion;
}

void UserAgent::SetBundleVersion(std::string version) {
    userAgentState().bundleVersion = std::move(version);
    userAgentState().userAgent.reset();
}

}  // namespace Solvane::Http
