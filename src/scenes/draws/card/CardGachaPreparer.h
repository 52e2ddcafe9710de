#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "services/carddraw/CardGachaMessages.h"

namespace Brevant::Scenes::BrightwingShop {

// Fetches the open card draws before the card shop shows them, one draw first when asked.
class CardGachaPreparer {
public:
    using OpenListRes = Data::TypeMap::CardGacha::CardGachaGetGachaOpenListDataRes;
    using OnOk = std::function<void(const OpenListRes& answer)>;
    using ListRecord = Data::Record::CardGacha::CardGachaListRecord;

    static void TransmitGachaPrepare(OnOk onOk) { TransmitGachaPrepare(0, std::move(onOk)); }
    // A refused list reaches onFailed when it is given, else the request layer's handling alone.
    static void TransmitGachaPrepare(std::int32_t headGachaId, OnOk onOk, std::function<void()> onFailed = {});
    // Swaps the first draw of that id with the list's first draw; no match moves nothing.
    static void sortHeadGacha(std::vector<ListRecord>& list, std::int32_t headGachaId);
};

}  // namespace Brevant::Scenes::BrightwingShop
