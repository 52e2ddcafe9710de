#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// How many times the maintenance check has switched the client to another server environment, kept on
// the device so that the next start comes up in that environment at once.
class RedirectCache : public Common::Utility::StoredValueBase {
public:
    // The stored record; a fresh one (no redirect) when none is stored or it does not read back.
    static RedirectCache ReadCache();
    // Empties the stored record.
    static void RemoveCache();

    void OnRedirect() { ++RedirectCount; }
    // Stores this record.
    void WriteCache();

    std::int32_t RedirectCount = 0;

    SOLVANE_RECORD(RedirectCache, RedirectCount)
    SOLVANE_STORED_KEY(RedirectCache, "Brevant.App.ClientData.Prefs.RedirectCache")
};

}  // namespace Brevant::App::ClientData::Prefs
