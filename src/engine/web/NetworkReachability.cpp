/*
 * Keeps the network state as one atomic value in the current session, so reading and setting it
 * need no lock.
 */
#include "engine/web/NetworkReachability.h"

#include <atomic>

#include "engine/core/Session.h"

namespace Engine {
namespace {

struct ReachabilityState {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    std::atomic<NetworkAccess> access{NetworkAccess::LocalNetwork};
};

std::atomic<NetworkAccess>& reachability() {
    // Looked up on each call instead of being cached, so the value follows the current session.
    return Session::Current().Get<ReachabilityState>().access;
}

}  // namespace

NetworkAccess NetworkReachability::Current() {
    return reachability().load();
}

void NetworkReachability::Set(NetworkAccess access) {
    reachability().store(access);
}

}  // namespace Engine
