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

UserAgentState& state() {
    return Engine::Session::Current().Get<UserAgentState>();
}

}  // namespace

const std::string& UserAgent::GetUserAgent() {
    UserAgentState& s = state();
    if (!s.userAgent) {
        s.userAgent = std::string(kClientIdentifier) + " " + s.productName + " " + s.bundleVersion + " (" +
                      Engine::DeviceInfo::Model() + " " + Engine::DeviceInfo::OperatingSystem() + ")";
    }
    return *s.userAgent;
}

const std::string& UserAgent::ProductName() {
    return state().productName;
}

void UserAgent::SetProductName(std::string name) {
    state().productName = std::move(name);
    state().userAgent.reset();
}

const std::string& UserAgent::BundleVersion() {
    return state().bundleVersion;
}

void UserAgent::SetBundleVersion(std::string version) {
    state().bundleVersion = std::move(version);
    state().userAgent.reset();
}

}  // namespace Solvane::Http
