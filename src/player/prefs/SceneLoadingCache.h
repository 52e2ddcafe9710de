#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "foundation/time/DateTime.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// Which collaboration look the loading screen shows (Type 1 or 2; any other type none) until EndTime by
// the server clock, as the initial data last said.
class SceneLoadingCache : public Common::Utility::StoredValueBase {
public:
    Solvane::DateTime EndTime{2018, 10, 31, 14, 59, 59};
    std::int32_t Type = 1;

    SOLVANE_RECORD(SceneLoadingCache, EndTime, Type)
    SOLVANE_STORED_KEY(SceneLoadingCache, "Brevant.App.ClientData.Prefs.SceneLoadingCache")
};

}  // namespace Brevant::App::ClientData::Prefs
