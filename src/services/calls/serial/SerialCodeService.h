#pragma once

#include <cstdint>

#include "services/calls/ServicePost.h"
#include "services/serial/SerialCodeMessages.h"

namespace Brevant::Data::Service::Menu::SerialCode {

// Sends a serial code with the campaign it belongs to; the answer says whether it was taken and what
// it gave. The typed text is checked on the device first (SerialCodeText).
class SerialCodeService {
public:
    static constexpr const char* SendSerialCodeUrl = "/api/campaign/receive_serial_code_reward";

    static void SendSerialCode(std::uint64_t serialCode, std::int32_t _campaignType,
                               ServicePost::OnSuccess<TypeMap::Menu::SerialCode::SerialCodeRes> onSuccess,
                               ServicePost::OnError<TypeMap::Menu::SerialCode::SerialCodeRes> onError);
};

}  // namespace Brevant::Data::Service::Menu::SerialCode
