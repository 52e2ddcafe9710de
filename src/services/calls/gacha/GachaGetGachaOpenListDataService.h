#pragma once

#include "services/calls/ServicePost.h"
#include "services/gacha/GachaMessages.h"

namespace Brevant::Data::Service::Gacha {

// The member draws open now. The caller hears the list in sortOrder, after the player's draw-point
// balance has been taken from the list's first point draw (kept as it was without one).
class GachaGetGachaOpenListDataService {
public:
    static constexpr const char* GetGachaOpenList = "/api/gacha/get_gacha_open_list";

    static void GetGachaOpenListData(
        ServicePost::OnSuccess<TypeMap::Gacha::GachaGetGachaOpenListDataRes> onSuccess,
        ServicePost::OnError<TypeMap::Gacha::GachaGetGachaOpenListDataRes> onError);
};

}  // namespace Brevant::Data::Service::Gacha
