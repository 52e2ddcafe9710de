/*
 * Keeps the offered helpers and draws the shown list from them. CreateHelperRandomList makes a
 * fresh draw and orders it; SortHelpers alone reorders the same draw. Ordering reads the game
 * mode, event boosts and chosen stage from DataManager at that moment, so they must be set
 * beforehand, and a change needs another SortHelpers.
 */
#include "player/Helpers.h"

#include <algorithm>

#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "player/HelperOrder.h"

namespace Brevant::App::ClientData {

Helpers::Helpers(const std::vector<Helper::Record>& records, const Helper::FollowBonusGold& bonus) {
    for (const Helper::Record& record : records) {
        if (record.memberId != 0) {
            helpers.push_back(std::make_shared<Helper>(record, bonus));
        }
    }
}

void Helpers::CreateHelperRandomList() {
    popupList = helperRandomAllocation();
    SortHelpers();
}

std::shared_ptr<Helper> Helpers::SortHelpers() {
    if (popupList.empty()) {
        Debug::LogWarning("助っ人が一人もいない！");
        return nullptr;
    }
    auto& data = Core::Manager::DataManager::Instance();
    const HelperOrder order(data.GameMode, data.GetMissions().GetActiveEventBoosts(),
                            data.SellectedStageMstId);
    std::sort(popupList.begin(), popupList.end(),
              [&order](const std::shared_ptr<Helper>& a, const std::shared_ptr<Helper>& b) {
                  return order(*a, *b);
              });
    currentHelper = popupList.front();
    return currentHelper;
}

std::vector<std::shared_ptr<Helper>> Helpers::helperRandomAllocation() {
    std::vector<std::shared_ptr<Helper>> candidates = helpers;
    std::vector<std::shared_ptr<Helper>> drawn;
    while (!candidates.empty() && drawn.size() < static_cast<std::size_t>(showHelperCountMax)) {
        // Both bounds are inclusive; the loop's check for an empty list keeps size() - 1 from
        // wrapping.
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        const auto chosen = candidates.begin() + static_cast<std::ptrdiff_t>(pick(random));
        drawn.push_back(*chosen);
        // Removing the pick from the copy keeps an entry from being drawn twice and leaves List()
        // whole. With 55 offered 40 are drawn; with 12, all 12.
        candidates.erase(chosen);
    }
    return drawn;
}

}  // namespace Brevant::App::ClientData
