#pragma once

#include <memory>
#include <string>

#include "network/http/Connection.h"

namespace Solvane::Http {

// A GET of the address with the request headers and the client identifier.
class GetConnection : public Connection {
public:
    static std::shared_ptr<GetConnection> Create(std::string url, HeaderTable headers = {});

protected:
    using Connection::Connection;
    Request createWWW() override;
};

}  // namespace Solvane::Http
