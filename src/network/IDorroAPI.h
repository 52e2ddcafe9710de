#pragma once

#include <map>
#include <string>

namespace Solvane::Http {

// One server call as the handlers around it see it. This is the part the signing and the server clock
// need: the call's own request headers, which the signature is written into, and the headers of its
// last answer (names in upper case, as the platform reports them).
class IDorroAPI {
public:
    using HeaderTable = std::map<std::string, std::string>;

    virtual ~IDorroAPI() = default;
    virtual HeaderTable& RequestHeader() = 0;
    virtual const HeaderTable& ResponseHeader() const = 0;
};

}  // namespace Solvane::Http
