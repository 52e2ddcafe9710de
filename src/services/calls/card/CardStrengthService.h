#pragma once

#include <cstdint>
#include <vector>

#include "services/calls/ServicePost.h"
#include "services/card/CardMessages.h"

namespace Brevant::Data::Service::CardStrength {

// Strengthens an owned card with material cards or with strengthening items.
class CardStrengthService {
public:
    static constexpr const char* GetCardStrengthDataUrl = "/api/card/enhance";
    static constexpr const char* GetCardStrengthDataByItemUrl = "/api/card/enhance_by_item";

    static void GetCardStrengthData(
        std::int32_t baseCardId, std::vector<std::int32_t> materialIds,
        ServicePost::OnSuccess<TypeMap::CardStrength::CardStrengthDataRes> onSuccess,
        ServicePost::OnError<TypeMap::CardStrength::CardStrengthDataRes> onError);
    // Stamped when posted.
    static void GetCardStrengthDataByItem(
        std::int32_t baseCardId, std::int32_t itemCount,
        ServicePost::OnSuccess<TypeMap::CardStrength::CardStrengthDataByItemRes> onSuccess,
        ServicePost::OnError<TypeMap::CardStrength::CardStrengthDataByItemRes> onError);
};

}  // namespace Brevant::Data::Service::CardStrength
