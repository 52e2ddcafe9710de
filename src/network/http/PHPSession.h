#pragma once

#include <string>

#include "network/http/Connection.h"

namespace Solvane::Http {

// A PHP session id sent as the connection's only cookie. The id is never written to a log.
class PHPSession {
public:
    static const std::string& SessionId();
    static void SetSessionId(std::string id);
    // With an id, the "Cookie" header becomes "PHPSESSID=<id>;"; without one nothing changes.
    static void AddSessionIdSupport(Connection& connection);
};

}  // namespace Solvane::Http
