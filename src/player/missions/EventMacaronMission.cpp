/*
 * Turns a row of the event's mission master into a mission, reading the needed count from its
 * target text and the reward from the reward master.
 */
#include "player/missions/EventMacaronMission.h"

#include <limits>

#include "player/missions/MissionBase.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::RewardMst;
using Data::TypeMap::MasterData::RewardMstTable;

std::int32_t EventMacaronMission::CountIn(const std::string& text) {
    const std::int64_t value = Mission::FirstNumberIn(text);
    // A number too large for 32 bits becomes 0 instead of wrapping: 2147483647 is kept, 2147483648
    // gives 0.
    return value > std::numeric_limits<std::int32_t>::max() ? 0 : static_cast<std::int32_t>(value);
}

EventMacaronMission::EventMacaronMission(const Row& row)
    : EventId(row.eventId),
      MissionId(row.missionId),
      PeriodCount(row.periodCount),
      NecessaryCount(CountIn(row.actionTarget)),
      RewardMstId(row.rewardMstId),
      Comment(row.comment),
      ReleaseStartTime(row.releaseStartTime),
      ReleaseEndTime(row.releaseEndTime),
      Mst(row),
      actionTarget(row.actionTarget) {
    const auto& rewards = Core::Manager::MasterDBManager::Instance().Get<RewardMstTable>();
    // RewardMstId is already set by the initialiser list. If no reward row matches, the item id,
    // card id and count stay 0.
    if (const auto reward = rewards.GetSingleData(
            [id = RewardMstId](const RewardMst& candidate) { return candidate.rewardId == id; })) {
        ItemMstId = reward->itemMstId;
        CardMstId = reward->cardMstId;
        ItemCount = reward->num;
    }
}

}  // namespace Brevant::App::ClientData
