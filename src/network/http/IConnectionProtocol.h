#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/web/WebRequest.h"
#include "foundation/records/Record.h"
#include "network/wire/ProtocolRequest.h"
#include "network/wire/ProtocolResult.h"

namespace Solvane::Http {

// How the plain HTTP client writes request bodies and reads answers. A protocol that can decode from
// the answer's text or bytes alone also implements ITextResponseDeserializer or
// IBinaryResponseDeserializer, and its answers are then decoded off the main thread.
class IConnectionProtocol {
public:
    using Bytes = std::vector<std::uint8_t>;
    using HeaderTable = std::map<std::string, std::string>;

    virtual ~IConnectionProtocol() = default;

    template <Record Req>
    Bytes SerializeRequest(const Req& reqData) {
        return Serialize(RecordRequest<Req>(reqData));
    }
    // The body of a request without a record.
    virtual Bytes SerializeRequest() = 0;

    // Throws when the answer does not decode as a Result.
    template <Record Result>
    std::optional<Result> DeserializeResponse(const Engine::WebRequest& request) {
        RecordResult<Result> result;
        DeserializeInto(request, result);
        return result.Take();
    }

    virtual HeaderTable GetRequestHeaders(const std::string& url) = 0;

    // The typeless forms of the two templates above.
    virtual Bytes Serialize(const ProtocolRequest& request) = 0;
    virtual void DeserializeInto(const Engine::WebRequest& request, ProtocolResult& result) = 0;
};

}  // namespace Solvane::Http
