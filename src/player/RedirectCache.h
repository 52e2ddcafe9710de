#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"

namespace Brevant::App::ClientData::Prefs {

// How many times the maintenance check has switched the client to another server environment, kept on
// the device so that the next start comes up in that environment at once.
class RedirectCache : public Common::Utility::StoredValueBase {
public:
    // The stored record; a fresh one (no redirect) when none is stored.
    static RedirectCache ReadCache();

    void OnRedirect() { ++RedirectCount; }
    // Stores this record; the preference store writes it to the device with its next save.
    void WriteCache() const;

    std::int32_t RedirectCount = 0;

    SOLVANE_RECORD(RedirectCache, RedirectCount)
};

}  // namespace Brevant::App::ClientData::Prefs
