#include "network/http/PHPSession.h"

#include "foundation/locator/SingletonRegistry.h"

namespace Solvane::Http {
namespace {

std::string& sessionId() {
    static std::string id;
    static const bool tracked = (Common::SingletonRegistry::Track([] { sessionId().clear(); }), true);
    (void)tracked;
    return id;
}

}  // namespace

const std::string& PHPSession::SessionId() {
    return sessionId();
}

void PHPSession::SetSessionId(std::string id) {
    sessionId() = std::move(id);
}

void PHPSession::AddSessionIdSupport(Connection& connection) {
    if (sessionId().empty()) {
        return;
    }
    connection.AddHeader("Cookie", "PHPSESSID=" + sessionId() + ";");
}

}  // namespace Solvane::Http
