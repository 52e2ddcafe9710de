#pragma once

#include "network/http/IConnectionProtocol.h"
#include "network/wire/IBinaryResponseDeserializer.h"

namespace Solvane::Http {

// Request containers packed and encrypted with the configured crypt key itself (IMsgPackConfig), not
// with the payload key the API calls derive from it; answers are decrypted with the same key and
// unpacked as the result type, so a caller that wants the response container names it as the result.
class DorroMsgPackProtocol : public IConnectionProtocol, public IBinaryResponseDeserializer {
public:
    using HeaderTable = IConnectionProtocol::HeaderTable;
    using IBinaryResponseDeserializer::DeserializeResponse;
    using IConnectionProtocol::DeserializeResponse;
    using IConnectionProtocol::SerializeRequest;

    // A container with a null payload.
    Bytes SerializeRequest() override;
    HeaderTable GetRequestHeaders(const std::string& url) override;
    Bytes Serialize(const ProtocolRequest& request) override;
    void DeserializeInto(const Engine::WebRequest& request, ProtocolResult& result) override;
    void DeserializeInto(std::span<const std::uint8_t> bytes, const std::string& url,
                         const HeaderTable& headers, ProtocolResult& result) override;
};

}  // namespace Solvane::Http
