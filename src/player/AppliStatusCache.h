#pragma once

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"

namespace Brevant::App::ClientData::Prefs {

// Whether the game's service has ended, as the last status document said; kept on the device so that
// the title screen knows it before the next document arrives.
class AppliStatusCache : public Common::Utility::StoredValueBase {
public:
    bool isAppliStatusEnd = false;

    SOLVANE_RECORD(AppliStatusCache, isAppliStatusEnd)
};

}  // namespace Brevant::App::ClientData::Prefs
