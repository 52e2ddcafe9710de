/*
 * Posts a code together with its campaign type and passes the outcome to the caller's callbacks.
 * The code travels as an unsigned 64-bit number, so the typed text has to be turned into one
 * before the call.
 */
#include "services/calls/serial/SerialCodeService.h"

#include <utility>

namespace Brevant::Data::Service::Menu::SerialCode {

using TypeMap::Menu::SerialCode::SerialCodeReq;
using TypeMap::Menu::SerialCode::SerialCodeRes;

void SerialCodeService::SendSerialCode(std::uint64_t serialCode, std::int32_t _campaignType,
                                       ServicePost::OnSuccess<SerialCodeRes> onSuccess,
                                       ServicePost::OnError<SerialCodeRes> onError) {
    Core::Manager::NetworkManager::Post<SerialCodeReq, SerialCodeRes>(
        SendSerialCodeUrl, SerialCodeReq{.code = serialCode, .campaignType = _campaignType},
        ServicePost::Answer<SerialCodeRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Menu::SerialCode
