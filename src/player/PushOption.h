#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"

namespace Brevant::App::ClientData::Prefs {

// Which notifications the player wants, kept on the device.
class PushOption : public Common::Utility::StoredValueBase {
public:
    std::uint32_t UserId = 0;
    bool Event = true;     // news
    bool Recovery = true;  // hearts are full again
    bool GetHeart = true;  // a heart was received
    bool Boost = true;

    SOLVANE_RECORD(PushOption, UserId, Event, Recovery, GetHeart, Boost)
};

}  // namespace Brevant::App::ClientData::Prefs
