#include "network/http/GetConnection.h"

namespace Solvane::Http {

std::shared_ptr<GetConnection> GetConnection::Create(std::string url, HeaderTable headers) {
    return std::shared_ptr<GetConnection>(new GetConnection(std::move(url), std::move(headers)));
}

Connection::Request GetConnection::createWWW() {
    setUserAgent();
    return Engine::WebRequest::Get(Url(), Headers());
}

}  // namespace Solvane::Http
