/*
 * Gathers a tower event's reward thresholds, payouts and titles from the master tables and turns
 * them into list rows. The first Init copies the matching table rows and hands them to the second,
 * which stores them and resets the search for the next reward. MakeRow then joins one threshold
 * with its payout and title. It also changes state: finding the next reward fixes index for later
 * calls, so the outcome depends on the order in which rows are requested.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerRewardLogic.h"

#include <algorithm>
#include <string>
#include <utility>

#include "player/DataManager.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using namespace Data::TypeMap::MasterData;

// Copies the rows by value, so the result does not hold on to the table's pointers.
template <class Row, class Table, class Predicate>
std::vector<Row> copyRows(Predicate predicate) {
    std::vector<Row> rows;
    for (const auto* row : Core::Manager::MasterDBManager::Instance().Get<Table>().GetData(predicate)) {
        rows.push_back(*row);
    }
    return rows;
}

}  // namespace

void UIPopupEventTowerRewardLogic::Init(std::int32_t eventId) {
    auto rewards = copyRows<TowerRewardMst, TowerRewardMstTable>([eventId](const TowerRewardMst& row) { return row.eventId == eventId; });
    // Keeps only payouts that a threshold names. The predicate reads rewards, so this has to run
    // before rewards is moved below.
    auto paid = copyRows<RewardMst, RewardMstTable>([&rewards](const RewardMst& row) {
        return std::any_of(rewards.begin(), rewards.end(),
                           [&row](const TowerRewardMst& reward) { return reward.rewardId == row.rewardId; });
    });
    const std::string event = std::to_string(eventId);
    // The whole text must equal the id: for event 12, "12" matches but "12,13" does not.
    auto titles = copyRows<TitleMst, TitleMstTable>([&event](const TitleMst& row) { return row.targetIds == event; });
    const auto& cycle = Core::Manager::DataManager::Instance().GetEventCycleMst();
    Init(eventId, std::move(rewards), std::move(paid), cycle ? cycle->gachaTicketId : 0, std::move(titles));
}

void UIPopupEventTowerRewardLogic::Init(std::int32_t, std::vector<TowerRewardMst> rewards,
                                        std::vector<RewardMst> paid, std::int32_t ticketId,
                                        std::vector<TitleMst> titles) {
    towerRewardMstList = std::move(rewards);
    rewardMsts = std::move(paid);
    gachaTicketId = ticketId;
    eventTitles = std::move(titles);
    index = -1;
    isNowFound = false;
}

UIPopupEventTowerRewardLogic::Row UIPopupEventTowerRewardLogic::MakeRow(int n, std::int32_t eventItemCount,
                                                                        const Solvane::DateTime& now) {
    Row row;
    // An out-of-range number gives an empty row that is not locked.
    if (n < 0 || n >= Count()) {
        return row;
    }
    const TowerRewardMst& reward = towerRewardMstList[static_cast<std::size_t>(n)];
    row.isLock = !(reward.startTime <= now && now <= reward.endTime);
    // Returning here also keeps a locked row from being taken as the next reward.
    if (row.isLock) {
        return row;
    }
    row.EventPointNum = reward.countStart;
    if (const RewardMst* paid = rewardOf(reward.rewardId)) {
        row.RewardItemNum = paid->num;
        row.RewardItemId = paid->itemMstId;
        row.RewardCardId = paid->cardMstId;
        // An event without a draw has no ticket: a card reward's empty item is no pick-up.
        row.IsPickUp = gachaTicketId > 0 && gachaTicketId == paid->itemMstId;
    }
    row.isCard = row.RewardCardId > 0;
    row.IsGet = eventItemCount >= reward.countStart;
    // With 250 points and thresholds 100, 300 and 500 filled in order, row 0 is got, row 1 sets
    // index to 1 and row 2 leaves it alone.
    if (eventItemCount < reward.countStart && !isNowFound) {
        index = n;
        isNowFound = true;
    }
    row.TitleId = titleAt(row.EventPointNum);
    // Compared after the search, so a row that has just become the next one is marked on this same
    // fill.
    row.IsNow = index == n;
    return row;
}

// Gives the first match or null; the pointer goes into rewardMsts and holds only until the next
// Init.
const RewardMst* UIPopupEventTowerRewardLogic::rewardOf(std::int32_t rewardId) const {
    const auto found = std::find_if(rewardMsts.begin(), rewardMsts.end(),
                                    [rewardId](const RewardMst& row) { return row.rewardId == rewardId; });
    return found == rewardMsts.end() ? nullptr : &*found;
}

// Needs an exact match with the threshold; the first such title wins.
std::int32_t UIPopupEventTowerRewardLogic::titleAt(std::int32_t eventPoint) const {
    const auto found = std::find_if(eventTitles.begin(), eventTitles.end(),
                                    [eventPoint](const TitleMst& row) { return row.getConditions == eventPoint; });
    return found == eventTitles.end() ? 0 : found->titleMstId;
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
