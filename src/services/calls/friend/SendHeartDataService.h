#pragma once

#include <cstdint>
#include <vector>

#include "services/calls/ServicePost.h"
#include "services/friend/SendHeartMessages.h"

namespace Brevant::Data::Service::Friend {

// Hearts to followed players, one or many in one call; the players' heart-send flags are stamped with
// this moment once the server accepted the send.
class SendHeartDataService {
public:
    static constexpr const char* SendHeart = "/api/friend/send_heart";
    static constexpr const char* SendAllHeart = "/api/friend/send_heart";

    static void GetSendHeartData(std::uint32_t _userId,
                                 ServicePost::OnSuccess<TypeMap::Friend::SendHeartDataRes> onSuccess,
                                 ServicePost::OnError<TypeMap::Friend::SendHeartDataRes> onError,
                                 ServicePost::OnCancel onCancel);
    // Only the players sent to are stamped; the list is sent as given, even empty.
    static void GetSendAllHeartData(std::vector<std::uint32_t> _userIdList,
                                    ServicePost::OnSuccess<TypeMap::Friend::SendAllHeartDataRes> onSuccess,
                                    ServicePost::OnError<TypeMap::Friend::SendAllHeartDataRes> onError,
                                    ServicePost::OnCancel onCancel);
};

}  // namespace Brevant::Data::Service::Friend
