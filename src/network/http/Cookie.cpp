#include "network/http/Cookie.h"

#include "engine/web/CookieJar.h"

namespace Solvane::Http {

void Cookie::AddCookieSupport(Connection& connection) {
    const std::string header = Engine::CookieJar::Shared().CookieHeader(connection.Url());
    if (!header.empty()) {
        connection.AddHeader("Cookie", header);
    }
    connection.OnFinish().AddListener(&Cookie::SaveCookie);
}

void Cookie::SaveCookie(std::shared_ptr<Engine::WebRequest> request) {
    if (!request) {
        return;
    }
    const auto& headers = request->ResponseHeaders();
    if (auto cookie = headers.find("SET-COOKIE"); cookie != headers.end()) {
        Engine::CookieJar::Shared().Store(request->FinalUrl(), cookie->second);
    }
}

}  // namespace Solvane::Http
