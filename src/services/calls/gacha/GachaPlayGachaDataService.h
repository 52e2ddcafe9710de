#pragma once

#include <cstdint>

#include "foundation/defines/GameDefine.h"
#include "services/calls/ServicePost.h"
#include "services/gacha/GachaMessages.h"

namespace Brevant::Data::Service::Gacha {

// Plays a member draw paid with gold, jewels, a ticket or a medal, or a point draw. Both send the list's
// stamp back, with the master data version, stamped; a play the player gives up in the retry dialog
// ends in onError with an empty error and no answer.
class GachaPlayGachaDataService {
public:
    static constexpr const char* UrlPlayGacha = "/api/gacha/play_gacha";
    static constexpr const char* UrlPlayPointGacha = "/api/gacha/play_point_gacha";

    static void PlayGachaData(std::int32_t id, Define::GameDefine::GachaType type, std::int32_t getListTime,
                              ServicePost::OnSuccess<TypeMap::Gacha::GachaPlayGachaDataRes> onSuccess,
                              ServicePost::OnError<TypeMap::Gacha::GachaPlayGachaDataRes> onError);
    static void PlayPointGachaData(
        std::int32_t id, std::int32_t getListTime,
        ServicePost::OnSuccess<TypeMap::Gacha::GachaPlayPointGachaDataRes> onSuccess,
        ServicePost::OnError<TypeMap::Gacha::GachaPlayPointGachaDataRes> onError);
};

}  // namespace Brevant::Data::Service::Gacha
