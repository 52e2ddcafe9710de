#include "engine/web/NetworkReachability.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<NetworkAccess>& current() {
    static std::atomic<NetworkAccess> access{NetworkAccess::LocalNetwork};
    return access;
}

}  // namespace

NetworkAccess NetworkReachability::Current() {
    return current().load();
}

void NetworkReachability::Set(NetworkAccess access) {
    current().store(access);
}

void NetworkReachability::Reset() {
    Set(NetworkAccess::LocalNetwork);
}

}  // namespace Engine
