#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/records/Record.h"
#include "network/wire/ProtocolResult.h"

namespace Solvane::Http {

// A protocol that decodes an answer from its body alone (as Body: its text or its bytes), with the
// address and the headers, on any thread.
template <class Body>
class ResponseDeserializer {
public:
    using HeaderTable = std::map<std::string, std::string>;

    virtual ~ResponseDeserializer() = default;

    // Throws when the body does not decode as a Result.
    template <Record Result>
    std::optional<Result> DeserializeResponse(Body body, const std::string& url, const HeaderTable& headers) {
        RecordResult<Result> result;
        DeserializeInto(body, url, headers, result);
        return result.Take();
    }

    // The typeless form of the template above.
    virtual void DeserializeInto(Body body, const std::string& url, const HeaderTable& headers,
                                 ProtocolResult& result) = 0;
};

}  // namespace Solvane::Http
