/*
 * Composes the user agent text on first request and caches it until one of its settable parts
 * changes. Both setters drop the cached text, and a callback given to SingletonRegistry puts the
 * whole state back to its defaults.
 */
#include "network/UserAgent.h"

#include "engine/DeviceInfo.h"
#include "foundation/SingletonRegistry.h"

namespace Solvane::Http {
namespace {

struct UserAgentState {
    std::optional<std::string> userAgent;
    std::string productName;
    std::string bundleVersion;
};

UserAgentState& userAgentState() {
    static UserAgentState s;
    // The static initialiser registers the callback once. The callback calls userAgentState()
    // again, so it may run only after this initialisation has finished.
    static const bool tracked =
        (Common::SingletonRegistry::Track([] { userAgentState() = UserAgentState{}; }), true);
    (void)tracked;
    return s;
}

}  // namespace

const std::string& UserAgent::GetUserAgent() {
    UserAgentState& s = userAgentState();
    // The returned reference lasts only until a setter or the registry callback empties the cache;
    // copy the text to keep it longer.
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
