/*
 * Sets the server clock from the time header of an answer. The overloads for a call and for a
 * connection pass their header tables to the last one, which does the work.
 */
#include "network/api/ServerTimeUpdator.h"

#include "foundation/time/CultureInfo.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "network/http/Connection.h"

namespace Solvane::Http::Util {

void ServerTimeUpdator::Handle(const IDorroAPI& api) const {
    Handle(api.ResponseHeader());
}

void ServerTimeUpdator::Handle(const Connection& connection) const {
    Handle(connection.ResponseHeaders());
}

void ServerTimeUpdator::Handle(const std::map<std::string, std::string>& responseHeaders) const {
    // The lookup is case-sensitive and relies on header names arriving in upper case.
    auto header = responseHeaders.find(kHeader);
    if (header == responseHeaders.end()) {
        return;
    }
    if (auto parsed = DateTime::TryParseExact(header->second, kPattern, CultureInfo::Invariant())) {
        ServerTime::SetNow(*parsed);
    }
}

}  // namespace Solvane::Http::Util
