#include "network/http/Reachability.h"

#include "engine/web/NetworkReachability.h"

namespace Solvane::Http::Util {

bool Reachability::Reachable() {
    return Engine::NetworkReachability::Current() != Engine::NetworkAccess::None;
}

}  // namespace Solvane::Http::Util
