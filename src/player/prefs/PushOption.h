#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// Which notifications the player wants, kept on the device.
class PushOption : public Common::Utility::StoredValueBase {
public:
    // Every notification on; UserId stays.
    void SetDefault() { Event = Recovery = GetHeart = Boost = true; }

    std::uint32_t UserId = 0;  // kept in the entry, read by nothing
    bool Event = true;         // news
    bool Recovery = true;      // hearts are full again
    bool GetHeart = true;      // a heart was received
    bool Boost = true;         // cheering boosts

    SOLVANE_RECORD(PushOption, UserId, Event, Recovery, GetHeart, Boost)
    SOLVANE_STORED_KEY(PushOption, "Brevant.App.ClientData.Prefs.PushOption")
};

}  // namespace Brevant::App::ClientData::Prefs
