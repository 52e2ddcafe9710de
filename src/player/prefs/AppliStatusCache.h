#pragma once

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// Whether the game's service has ended, as the last status document said; kept on the device so that
// the title screen knows it before the next document arrives.
class AppliStatusCache : public Common::Utility::StoredValueBase {
public:
    bool isAppliStatusEnd = false;

    SOLVANE_RECORD(AppliStatusCache, isAppliStatusEnd)
    SOLVANE_STORED_KEY(AppliStatusCache, "Brevant.App.ClientData.Prefs.AppliStatusCache")
};

}  // namespace Brevant::App::ClientData::Prefs
