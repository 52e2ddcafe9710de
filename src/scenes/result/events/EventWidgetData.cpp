/*
 * Gathers the records that the event widgets show. Macaron, BonusStage, Tower and TowerPoints
 * start from a fresh record and fill each group of fields only when its source is there, so a
 * missing mission, reply or master row leaves those fields at their defaults. TowerClearRewards
 * returns rows instead, and an empty list when a source is missing. The three tower functions ask
 * the same event set for its kept reply, always with PopResponse(false).
 */
#include "scenes/result/events/EventWidgetData.h"

#include <algorithm>
#include <string>

#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::GameResult::EventWidgetData {
namespace {

using Core::Manager::DataManager;
using Data::TypeMap::MasterData::BrevantConfigMstExtension;
using Data::TypeMap::MasterData::BrevantConfigMstTable;

// An id without a master row gives an empty name, so the reward still carries its id and count.
std::string itemNameOf(std::int32_t itemId) {
    const auto item = Data::TypeMap::MasterData::ItemMasterTables::Current().items.GetSingleData(itemId);
    return item ? item->itemName : std::string();
}

// The ranking line's time: the configured start of the ranking rewards less an hour and a second.
Solvane::DateTime rankingLimit() {
    // MinValue stands for "no time" on both failure paths, and UIEventMacaron::SetUI hides the
    // ranking line when it sees it. A missing row is passed over quietly, while text that does not
    // parse is also logged.
    const auto row = BrevantConfigMstExtension::GetByName(
        Core::Manager::MasterDBManager::Instance().Get<BrevantConfigMstTable>(), "EventRankingRewardStartTime");
    if (!row) {
        return Solvane::DateTime::MinValue();
    }
    // Either date separator is accepted, and the first format that reads the text wins. A start at
    // 12:00:00 gives 10:59:59.
    for (const char* format : {"yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss"}) {
        if (const auto parsed = Solvane::DateTime::TryParseExact(row->configData, format)) {
            return parsed->AddHours(-1).AddSeconds(-1);
        }
    }
    Debug::LogError("EventRankingRewardStartTime does not read as a date and time: " + row->configData);
    return Solvane::DateTime::MinValue();
}

}  // namespace

// Mission texts and reward come from the current mission, the scores from the kept reply. Either
// can be absent without affecting the other.
UIEventMacaron::ClassData Macaron() {
    auto& data = DataManager::Instance();
    auto& macarons = data.GetMissions().EventMacaron();
    const auto kept = macarons.PopResponse(false);
    UIEventMacaron::ClassData shown;
    if (const auto mission = macarons.CurrentMision()) {
        shown.EventName = mission->Comment;
        shown.MacaronMax = mission->NecessaryCount;
        shown.RewardItem = {mission->ItemMstId, mission->ItemCount, itemNameOf(mission->ItemMstId)};
    }
    shown.isAllClear = macarons.IsAllClear();
    shown.HeartUse = data.HeartCount;
    if (kept) {
        // Only the first event result decides. The empty check has to come first, since element 0
        // of an empty list must not be read; an empty list counts as not cleared.
        shown.isClear = !kept->eventResult.empty() && kept->eventResult[0].isClear;
        shown.Members = kept->GetMemberBonus();
        shown.MemberHelper = kept->GetHelperBonus();
        shown.MacaronBase = kept->macaron.baseMacaron;
        shown.MemberBonus = kept->macaron.memberBonus;
        shown.MacaronResult = kept->macaron.resultMacaron;
        // The rate is a percentage: 150 becomes 1.5. The cast comes before the division because
        // whole-number division would drop the fraction.
        shown.ChanceTimeBonus = static_cast<float>(kept->macaron.chanceTimeRate) / 100.0f;
        shown.IsExtraPeriod = kept->macaron.isExtraPeriod;
    }
    shown.dateExtraPeriod = rankingLimit();
    return shown;
}

// Unlike Macaron, this reads no kept reply: the mission, the clear flag and the macaron count all
// come from the player's state. Only the reward is looked up in the master data, by its rewardId.
UIEventMacaronBonusStage::ClassData BonusStage() {
    const auto& data = DataManager::Instance();
    const auto& mission = data.EventMacaronBonusStageData;
    UIEventMacaronBonusStage::ClassData shown;
    shown.Comment = mission.missionTitle;
    shown.isClear = data.IsClearBonusStage;
    shown.MacaronResult = data.BonusStageMacaronNum;
    shown.MacaronMax = mission.achievementCondition;
    const auto& rewards = Core::Manager::MasterDBManager::Instance().Get<Data::TypeMap::MasterData::RewardMstTable>();
    const auto reward = rewards.GetSingleData(
        [id = mission.rewardId](const Data::TypeMap::MasterData::RewardMst& row) { return row.rewardId == id; });
    if (reward) {
        shown.RewardItem = {reward->itemMstId, reward->num, itemNameOf(reward->itemMstId)};
    }
    return shown;
}

UIEventTower::ClassData Tower() {
    auto& data = DataManager::Instance();
    auto& tower = data.GetMissions().EventTower();
    UIEventTower::ClassData shown;
    if (const auto& cycle = data.GetEventCycleMst()) {
        shown.EventTitle = cycle->eventName;
    }
    if (const auto mission = tower.CurrentMission()) {
        shown.Description = mission->StepComment3();
        shown.MissionId = mission->MissionId;
        shown.PeriodType = mission->PeriodType();
        shown.ProgressMax = mission->NecessaryCount3;
        // The third count is also the maximum: counts of 10, 20 and 30 give marks at all three and
        // a maximum of 30.
        shown.ProgressStep = {mission->NecessaryCount1, mission->NecessaryCount2, mission->NecessaryCount3};
        shown.isCondition = mission->IsSatisfyLimitation;
    }
    if (const auto kept = tower.PopResponse(false)) {
        const auto& cleared = kept->stage.clearStepList;
        // The highest step cleared in this play: steps 1 and 2 give 2, and no list or an empty one
        // gives 0. On an empty list max_element returns the end, which must not be dereferenced.
        shown.ClearResult = cleared && !cleared->empty() ? *std::max_element(cleared->begin(), cleared->end()) : 0;
        // Taken from baseStep and not from the cleared steps, so a reply with baseStep 3 and no
        // cleared step gives ClearResult 0 together with isAllCleared.
        shown.isAllCleared = kept->stage.baseStep == 3;
        shown.Members = kept->GetMemberBonus();
        shown.MemberHelper = kept->GetHelperBonus();
        shown.OriginData = *kept;
    }
    return shown;
}

// Treasures and points come from the reply passed in, the member and helper bonuses from the kept
// one.
UIEventTowerEventPointView::ClassData TowerPoints(const Data::TypeMap::GameResult::Parameter::Tower& reply) {
    auto& data = DataManager::Instance();
    UIEventTowerEventPointView::ClassData shown;
    std::vector<UIEventTowerEventPointView::Treasure> found;
    for (const auto& treasure : reply.treasureList) {
        found.push_back({treasure.num, treasure.itemMstId});
    }
    // Counts the entries, not their amounts: two treasures with num 5 and 3 make 2.
    shown.DeedBoxNum = static_cast<std::int32_t>(found.size());
    shown.EventPoints = UIEventTowerEventPointView::GroupByPoint(found);
    shown.MemberBonus = reply.eventPointEffectValue;
    if (const auto kept = data.GetMissions().EventTower().PopResponse(false)) {
        shown.Members = kept->GetMemberBonus();
        shown.MemberHelper = kept->GetHelperBonus();
    }
    shown.EventPointAll = reply.totalEventPoint;
    shown.HeartNum = data.HeartCount;
    return shown;
}

std::vector<UIPopupTowerClearRewardController::Row> TowerClearRewards() {
    auto& tower = DataManager::Instance().GetMissions().EventTower();
    const auto kept = tower.PopResponse(false);
    const auto mission = tower.CurrentMission();
    // All three are needed before the row builder below dereferences them; kept is tested first
    // because the last test reads through it.
    if (!kept || !mission || !kept->stage.clearStepList) {
        return {};
    }
    return UIPopupTowerClearRewardController::RowsFor(*mission, *kept->stage.clearStepList, tower.spriteStepIcon);
}

}  // namespace Brevant::Scenes::GameResult::EventWidgetData
