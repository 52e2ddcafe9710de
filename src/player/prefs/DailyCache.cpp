/*
 * Keeps a count with the moment it was cached, held both as text and as a date, and tells by
 * calendar day whether it is still current.
 */
#include "player/prefs/DailyCache.h"

#include <optional>
#include <string_view>

#include "foundation/time/DateUtil.h"

namespace Brevant::App::ClientData::Prefs {
namespace {

using Solvane::DateTime;

// Round trip to the tick.
constexpr std::string_view kDateTextFormat = "yyyy-MM-ddTHH:mm:ss.fffffff";

}  // namespace

DateTime DailyCache::LastCacheDate() {
    // Parsing is needed only when the two forms differ; an empty text leaves the date in charge.
    if (!CachedDate.empty() && CachedDate != cachedDateTime.ToString(kDateTextFormat)) {
        if (std::optional<DateTime> parsed = DateTime::TryParseExact(CachedDate, kDateTextFormat)) {
            cachedDateTime = *parsed;
        }
    }
    return cachedDateTime;
}

bool DailyCache::IsCached() {
    const DateTime cached = LastCacheDate();
    const DateTime now = Common::Utility::DateUtil::Now();
    // Days are compared, not hours: a count cached at 23:59 is out of date two minutes later.
    return cached.Year() == now.Year() && cached.Month() == now.Month() && cached.Day() == now.Day();
}

void DailyCache::SetCache(std::int32_t helpedCount) {
    HelpedCount = helpedCount;
    // One clock reading feeds both fields, so LastCacheDate finds them equal.
    cachedDateTime = Common::Utility::DateUtil::Now();
    CachedDate = cachedDateTime.ToString(kDateTextFormat);
}

}  // namespace Brevant::App::ClientData::Prefs
