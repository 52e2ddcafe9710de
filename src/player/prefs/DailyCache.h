#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "foundation/time/DateTime.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// A value cached once per server day: how often the player's member served other players as helper.
class DailyCache : public Common::Utility::StoredValueBase {
public:
    // The moment of caching. When the text and the date disagree, the text wins and the date follows
    // it; a text that does not parse leaves the date as it is.
    Solvane::DateTime LastCacheDate();
    // Whether the cache is from the server clock's current day, whatever the time of day.
    bool IsCached();
    // Caches the count as of the server clock's now; the caller saves.
    void SetCache(std::int32_t helpedCount);

    std::string CachedDate;  // the moment of caching as text, exact to the tick
    std::int32_t HelpedCount = 0;

    SOLVANE_RECORD(DailyCache, CachedDate, cachedDateTime, HelpedCount)
    SOLVANE_STORED_KEY(DailyCache, "Brevant.App.ClientData.Prefs.DailyCache")

private:
    Solvane::DateTime cachedDateTime;
};

}  // namespace Brevant::App::ClientData::Prefs
