#pragma once

#include <memory>

#include "engine/web/WebRequest.h"
#include "network/http/Connection.h"

namespace Solvane::Http {

// The session's cookies for connections, kept by the standard rules in the platform's cookie jar.
class Cookie {
public:
    // Sends the jar's cookies for the connection's address and keeps the ones its answer sets.
    static void AddCookieSupport(Connection& connection);
    // Stores the answer's "SET-COOKIE" for the address that answered.
    static void SaveCookie(std::shared_ptr<Engine::WebRequest> request);
};

}  // namespace Solvane::Http
