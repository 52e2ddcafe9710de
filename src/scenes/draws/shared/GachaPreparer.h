#pragma once

#include <cstdint>
#include <functional>

#include "services/gacha/GachaMessages.h"

namespace Brevant::Scenes::Gacha {

// What a screen asks before it opens the draw screen on a draw of its own.
class GachaPreparer {
public:
    using OpenListRes = Data::TypeMap::Gacha::GachaGetGachaOpenListDataRes;
    using OnOk = std::function<void(const OpenListRes& answer, std::int32_t eventGachaId)>;

    // The open draws, and among them the running event's draw: the first that takes the event's
    // ticket, 0 when none does. onFailed when the list cannot be had.
    static void TransmitEventGachaPrepare(OnOk onOk, std::function<void()> onFailed);
};

}  // namespace Brevant::Scenes::Gacha
