/*
 * Collects the reward bands of one event and span for the reward tab. The first Build reads bands,
 * titles, reward lines and item names from the master tables, and the second joins them without
 * touching the tables. A band finds its reward lines by rewardId, their names by item id and, for
 * the whole event, its title by last rank.
 */
#include "scenes/events/ranking/UIMacaronRankingRewardBands.h"

#include <algorithm>

#include "foundation/defines/GameDefine.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::Events::Ranking {
namespace {

using namespace Data::TypeMap::MasterData;

// Copies the table rows the predicate accepts, so the result does not depend on the table's own
// storage.
template <class Row, class Table, class Predicate>
std::vector<Row> rewardBandRows(Predicate predicate) {
    std::vector<Row> rows;
    for (const auto* row : Core::Manager::MasterDBManager::Instance().Get<Table>().GetData(predicate)) {
        rows.push_back(*row);
    }
    return rows;
}

// The aggregatedType of bands that cover the whole event; bands of this span alone look for a
// title.
constexpr std::int32_t WholeEventSpan = 0;

}  // namespace

std::vector<UIMacaronRankingRewardBands::Band> UIMacaronRankingRewardBands::Build(std::int32_t eventId,
                                                                                 std::int32_t spanType) {
    auto bands = rewardBandRows<EventRankingRewardMst, EventRankingRewardMstTable>(
        [eventId](const EventRankingRewardMst& row) { return row.eventId == eventId; });
    // targetIds is text, so the id is compared as a string and must match the whole field: event
    // 12 does not match "12,13".
    const std::string event = std::to_string(eventId);
    auto titles =
        rewardBandRows<TitleMst, TitleMstTable>([&event](const TitleMst& row) { return row.targetIds == event; });
    // Needs the bands read above. It keeps the lines of all the event's spans, and the second
    // Build narrows them to one band.
    auto lines = rewardBandRows<RewardMst, RewardMstTable>([&bands](const RewardMst& row) {
        return std::any_of(bands.begin(), bands.end(),
                           [&row](const EventRankingRewardMst& band) { return band.rewardId == row.rewardId; });
    });
    std::map<std::int32_t, std::string> names;
    for (const auto& item : rewardBandRows<ItemMst, ItemMstTable>([](const ItemMst&) { return true; })) {
        // emplace keeps the first name if an id occurs twice.
        names.emplace(item.itemMstId, item.itemName);
    }
    return Build(eventId, spanType, bands, titles, lines, names);
}

std::vector<UIMacaronRankingRewardBands::Band> UIMacaronRankingRewardBands::Build(
    std::int32_t eventId, std::int32_t spanType, const std::vector<EventRankingRewardMst>& bands,
    const std::vector<TitleMst>& titles, const std::vector<RewardMst>& lines,
    const std::map<std::int32_t, std::string>& itemNames) {
    constexpr auto rankingTitle = static_cast<std::int32_t>(Define::GameDefine::TitlePeriodType::EventTowerRanking);
    const std::string event = std::to_string(eventId);
    std::vector<Band> shown;
    for (const auto& band : bands) {
        // Checks the event again, since this overload also takes rows that were not filtered
        // beforehand.
        if (band.eventId != eventId || band.aggregatedType != spanType) {
            continue;
        }
        Band row;
        row.RankUp = band.startRank;
        row.RankBottom = band.endRank;
        if (spanType == WholeEventSpan) {
            const auto title = std::find_if(titles.begin(), titles.end(), [&band, &event](const TitleMst& t) {
                // A band for ranks 11 to 50 takes the event's title whose getConditions is 50; the
                // start rank plays no part.
                return t.targetIds == event && t.getConditions == band.endRank && t.periodType == rankingTitle;
            });
            // 0 stands for no title.
            row.TitleId = title == titles.end() ? 0 : title->titleMstId;
        }
        // Several lines can share a rewardId, so the search goes on after a match and adds them in
        // the order given.
        for (const auto& line : lines) {
            if (line.rewardId != band.rewardId) {
                continue;
            }
            const auto name = itemNames.find(line.itemMstId);
            // A line whose item id has no entry is still listed, with an empty name.
            row.itemListData.push_back(
                {line.num, line.itemMstId, line.cardMstId, name == itemNames.end() ? std::string() : name->second});
        }
        shown.push_back(std::move(row));
    }
    return shown;
}

}  // namespace Brevant::Scenes::Events::Ranking
