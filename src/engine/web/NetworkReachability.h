#pragma once

namespace Engine {

// The platform's own view of the network: whether an interface is up and of which kind. It says nothing
// about whether the internet can really be reached; the game checks that itself.
enum class NetworkAccess { None, Carrier, LocalNetwork };

// A desktop has a local network unless told otherwise; a new session starts with it. Tests and a
// platform backend set the value; any thread may read it.
class NetworkReachability {
public:
    static NetworkAccess Current();
    static void Set(NetworkAccess access);
};

}  // namespace Engine
