#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// The event whose play guide was shown last, so that the guide opens once per event.
class EventHelp : public Common::Utility::StoredValueBase {
public:
    std::int32_t lastEventId = 0;

    SOLVANE_RECORD(EventHelp, lastEventId)
    SOLVANE_STORED_KEY(EventHelp, "Brevant.App.ClientData.Prefs.EventHelp")
};

}  // namespace Brevant::App::ClientData::Prefs
