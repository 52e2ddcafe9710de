#pragma once

#include "network/http/IConnectionProtocol.h"
#include "network/wire/ITextResponseDeserializer.h"

namespace Solvane::Http {

// JSON bodies in UTF-8. An empty answer or the JSON null is a null result; any other answer must be a
// JSON object of the result record.
class DefaultJsonProtocol : public IConnectionProtocol, public ITextResponseDeserializer {
public:
    using HeaderTable = IConnectionProtocol::HeaderTable;
    using IConnectionProtocol::DeserializeResponse;
    using IConnectionProtocol::SerializeRequest;
    using ITextResponseDeserializer::DeserializeResponse;

    // "null".
    Bytes SerializeRequest() override;
    HeaderTable GetRequestHeaders(const std::string& url) override;
    Bytes Serialize(const ProtocolRequest& request) override;
    void DeserializeInto(const Engine::WebRequest& request, ProtocolResult& result) override;
    void DeserializeInto(std::string_view text, const std::string& url, const HeaderTable& headers,
                         ProtocolResult& result) override;
};

}  // namespace Solvane::Http
