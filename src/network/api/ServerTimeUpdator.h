#pragma once

#include <map>
#include <string>

#include "network/api/IDorroAPI.h"

namespace Solvane::Http {
class Connection;
}

namespace Solvane::Http::Util {

// Applies "X-SERVERTIME" of an answer to ServerTime. A value that does not match
// "ddd, d MMM yyyy HH':'mm':'ss zzz" exactly is ignored and the clock runs on from the last good one.
class ServerTimeUpdator {
public:
    static constexpr const char* kHeader = "X-SERVERTIME";
    static constexpr const char* kPattern = "ddd, d MMM yyyy HH':'mm':'ss zzz";

    void Handle(const IDorroAPI& api) const;
    void Handle(const Connection& connection) const;
    void Handle(const std::map<std::string, std::string>& responseHeaders) const;
};

}  // namespace Solvane::Http::Util
