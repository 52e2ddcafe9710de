/*
 * Copies the reward, item and card tables out of the master data and answers lookups from those
 * copies. A caller takes a reward id to its first line, then hands that line back for a name.
 */
#include "scenes/events/shared/macaron/MacaronRewardLines.h"

#include <algorithm>
#include <utility>

#include "storage/master/CardMasters.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::Events::Macaron {

using namespace Data::TypeMap::MasterData;

MacaronRewardLines::MacaronRewardLines(std::vector<Line> rewardLines, std::map<std::int32_t, std::string> items,
                                       std::map<std::int64_t, std::string> cards)
    : lines(std::move(rewardLines)), itemNames(std::move(items)), cardNames(std::move(cards)) {}

MacaronRewardLines MacaronRewardLines::FromMaster() {
    auto& master = Core::Manager::MasterDBManager::Instance();
    std::vector<Line> rows;
    for (const auto* row : master.Get<RewardMstTable>().GetData([](const RewardMst&) { return true; })) {
        // Rows are copied by value and kept in the order GetData gives, which decides which line
        // of a group comes first.
        rows.push_back(*row);
    }
    std::map<std::int32_t, std::string> items;
    for (const auto* row : master.Get<ItemMstTable>().GetData([](const ItemMst&) { return true; })) {
        // emplace keeps the first name when an id repeats.
        items.emplace(row->itemMstId, row->itemName);
    }
    std::map<std::int64_t, std::string> cards;
    for (const auto* row : master.Get<CardMstTable>().GetData([](const CardMst&) { return true; })) {
        cards.emplace(row->cardMstId, row->cardName);
    }
    return MacaronRewardLines(std::move(rows), std::move(items), std::move(cards));
}

const MacaronRewardLines::Line* MacaronRewardLines::FirstLine(std::int32_t rewardId) const {
    const auto found =
        std::find_if(lines.begin(), lines.end(), [rewardId](const Line& line) { return line.rewardId == rewardId; });
    // Points into this object's own vector, so it must not outlive the object.
    return found == lines.end() ? nullptr : &*found;
}

std::string MacaronRewardLines::NameOf(const Line& line) const {
    // A card id above 0 decides alone: with no name for the card, the item's name is not tried.
    if (line.cardMstId > 0) {
        const auto card = cardNames.find(line.cardMstId);
        return card == cardNames.end() ? std::string() : card->second;
    }
    const auto item = itemNames.find(line.itemMstId);
    return item == itemNames.end() ? std::string() : item->second;
}

}  // namespace Brevant::Scenes::Events::Macaron
