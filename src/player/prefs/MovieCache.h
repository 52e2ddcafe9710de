#pragma once

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// Whether this device has yet to finish its first download: until then the opening screen skips its
// movie and the loading screen plays its own.
class MovieCache : public Common::Utility::StoredValueBase {
public:
    bool IsFirstTime = true;

    SOLVANE_RECORD(MovieCache, IsFirstTime)
    SOLVANE_STORED_KEY(MovieCache, "Brevant.App.ClientData.Prefs.MovieCache")
};

}  // namespace Brevant::App::ClientData::Prefs
