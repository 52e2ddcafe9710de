#pragma once

#include <cstdint>

#include "services/calls/ServicePost.h"
#include "services/card/CardMessages.h"

namespace Brevant::Data::Service::CardLimit {

// Buys more room in the card box with jewels.
class CardLimitService {
public:
    static constexpr const char* CardLimitUrl = "/api/card/refill";

    // jewel: the price the player accepted.
    static void CardLimit(std::int32_t jewel,
                          ServicePost::OnSuccess<TypeMap::CardLimit::CardLimitRes> onSuccess,
                          ServicePost::OnError<TypeMap::CardLimit::CardLimitRes> onError);
};

}  // namespace Brevant::Data::Service::CardLimit
