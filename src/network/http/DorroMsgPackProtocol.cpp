#include "network/http/DorroMsgPackProtocol.h"

#include "foundation/data/BasicCrypto.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/wire/DorroEmptyReq.h"
#include "network/wire/IMsgPackConfig.h"

namespace Solvane::Http {
namespace {

std::string cryptKey() {
    return Common::DefaultContainer::Resolve<IMsgPackConfig>()->GetCryptKey();
}

}  // namespace

IConnectionProtocol::Bytes DorroMsgPackProtocol::SerializeRequest() {
    return Crypto::BasicCrypto::Encrypt(cryptKey(),
                                        MsgPackSerializer::Pack(DorroReqContainer<DorroEmptyReq>()));
}

IConnectionProtocol::HeaderTable DorroMsgPackProtocol::GetRequestHeaders(const std::string& /*url*/) {
    return {{"Content-Type", "application/x-msgpack"}};
}

IConnectionProtocol::Bytes DorroMsgPackProtocol::Serialize(const ProtocolRequest& request) {
    return Crypto::BasicCrypto::Encrypt(cryptKey(), request.PackInContainer());
}

void DorroMsgPackProtocol::DeserializeInto(const Engine::WebRequest& request, ProtocolResult& result) {
    DeserializeInto(request.Body(), request.Url(), request.ResponseHeaders(), result);
}

void DorroMsgPackProtocol::DeserializeInto(std::span<const std::uint8_t> bytes, const std::string& /*url*/,
                                           const HeaderTable& /*headers*/, ProtocolResult& result) {
    result.Unpack(Crypto::BasicCrypto::Decrypt(cryptKey(), bytes));
}

}  // namespace Solvane::Http
