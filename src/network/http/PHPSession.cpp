#include "engine/core/Session.h"
#include "network/http/PHPSession.h"


namespace Solvane::Http {
namespace {

struct SessionIdState {
    std::string value;
};

std::string& sessionId() {
    return Engine::Session::Current().Get<SessionIdState>().value;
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
