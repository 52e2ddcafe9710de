/*
 * Gives the base factory its answers for plain MessagePack calls: the same kind and headers
 * whatever the address or record types.
 */
#include "network/api/DorroMsgPackAPIFactory.h"

namespace Solvane::Http {

DorroMsgPackAPIFactory::DorroMsgPackAPIFactory() : RequestHeader{{"Content-Type", "application/x-msgpack"}} {}

IDorroAPIFactory::CallKind DorroMsgPackAPIFactory::kindOf(bool /*fullyTyped*/) const {
    return CallKind::Library;
}

IDorroAPI::HeaderTable DorroMsgPackAPIFactory::createRequestHeader(const std::string& /*url*/) {
    return RequestHeader;
}

}  // namespace Solvane::Http
