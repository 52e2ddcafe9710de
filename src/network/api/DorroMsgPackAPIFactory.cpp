#include "network/api/DorroMsgPackAPIFactory.h"

namespace Solvane::Http {

DorroMsgPackAPIFactory::DorroMsgPackAPIFactory() : RequestHeader{{"Content-Type", "application/x-msgpack"}} {}

std::shared_ptr<IDorroAPI> DorroMsgPackAPIFactory::create(const IDorroAPIOrder& order) {
    return order.MakeMsgPackAPI(createRequestHeader(order.Url()), *this);
}

IDorroAPI::HeaderTable DorroMsgPackAPIFactory::createRequestHeader(const std::string& /*url*/) {
    return RequestHeader;
}

}  // namespace Solvane::Http
