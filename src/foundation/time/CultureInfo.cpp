/*
 * Supplies the day, month and AM/PM names for a culture name. Four Japanese and English cultures
 * and the invariant one are fixed statics; other names get a copy of the invariant culture, stored
 * in the session on first request. Callers receive references, so stored entries have to stay in
 * place.
 */
#include "foundation/time/CultureInfo.h"

#include <map>
#include <mutex>

#include "engine/core/Session.h"

namespace Solvane {
namespace {

// Built during static initialization and copied when a culture is first requested, so cultures
// must not be requested from static initializers in other source files, whose order is not fixed.
const std::array<std::string, 12> kEnglishMonths = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
const std::array<std::string, 12> kEnglishAbbreviatedMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

CultureInfo english(std::string name) {
    return CultureInfo{std::move(name),
                       {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
                       {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
                       kEnglishAbbreviatedMonths,
                       kEnglishMonths,
                       "AM",
                       "PM"};
}

CultureInfo japanese(std::string name) {
    return CultureInfo{
        std::move(name),
        {"日", "月", "火", "水", "木", "金", "土"},
        {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
        {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
        "午前",
        "午後"};
}

// Cultures other than the known ones, made on first use from names the player or a server chose.
struct OtherCultures {
    // Held during both lookup and insertion, since either may happen on any thread.
    std::mutex mutex;
    // A std::map keeps references to its entries valid while others are added, which the
    // references returned by Get rely on.
    std::map<std::string, CultureInfo> cultures;
};

}  // namespace

const CultureInfo& CultureInfo::Invariant() {
    static const CultureInfo invariant = english("");
    return invariant;
}

// Names are compared exactly, including case, so "ja-jp" is not the Japanese culture but one with
// English names.
const CultureInfo& CultureInfo::Get(const std::string& name) {
    static const CultureInfo japaneseCulture = japanese("ja-JP");
    static const CultureInfo neutralJapanese = japanese("ja");
    static const CultureInfo americanCulture = english("en-US");
    static const CultureInfo neutralEnglish = english("en");
    if (name == "ja-JP") {
        return japaneseCulture;
    }
    if (name == "ja") {
        return neutralJapanese;
    }
    if (name == "en-US") {
        return americanCulture;
    }
    if (name == "en") {
        return neutralEnglish;
    }
    if (name.empty()) {
        return Invariant();
    }
    // Other cultures keep their name (catalog folders and the stored language go by it) and format
    // dates with the invariant names.
    OtherCultures& others = Engine::Session::Current().Get<OtherCultures>();
    std::lock_guard lock(others.mutex);
    // Copies the invariant culture only when the name is new. The copy starts with an empty name,
    // which is replaced before the lock is released, so no other caller sees it unnamed.
    auto [it, added] = others.cultures.try_emplace(name, Invariant());
    if (added) {
        it->second.name = name;
    }
    // The reference outlives the lock because entries are not removed; it lasts as long as the
    // session's OtherCultures object.
    return it->second;
}

}  // namespace Solvane
