#include "scenes/events/shared/SceneEventTowerController.h"

#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/time/DateUtil.h"
#include "player/DataManager.h"
#include "scenes/events/shared/tower/TowerPageData.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using App::ClientData::Prefs::TowerEventOption;
using Core::Manager::MasterDBManager;
using namespace Data::TypeMap::MasterData;

struct Stored {
    SceneEventTowerController::MissionList missions;
};

SceneEventTowerController::Reward rewardOf(const TowerRewardMst& row) {
    SceneEventTowerController::Reward reward;
    reward.EventPoint = row.countStart;
    const auto& master = MasterDBManager::Instance();
    const auto line = master.Get<RewardMstTable>().GetSingleData(
        [id = row.rewardId](const RewardMst& candidate) { return candidate.rewardId == id; });
    if (!line) {
        return reward;
    }
    reward.RewardItemNum = line->num;
    if (line->cardMstId <= 0) {
        reward.RewardItemId = line->itemMstId;
        const auto item = master.Get<ItemMstTable>().GetSingleData(line->itemMstId);
        reward.EvenItemName = item ? item->itemName : std::string();
    } else {
        reward.isCard = true;
        reward.RewardCardId = static_cast<std::int32_t>(line->cardMstId);
    }
    return reward;
}

}  // namespace

SceneEventTowerController::MissionList& SceneEventTowerController::eventTowerMissionList() {
    return Engine::Session::Current().Get<Stored>().missions;
}

std::vector<SceneEventTowerController::Reward> SceneEventTowerController::GetTowerRewardPrefabtList() {
    const MissionList& missions = eventTowerMissionList();
    if (missions.empty() || !missions.front()) {
        return {};
    }
    const auto rows = MasterDBManager::Instance().Get<TowerRewardMstTable>().GetData(
        [eventId = missions.front()->EventId](const TowerRewardMst& row) { return row.eventId == eventId; });
    const auto& data = Core::Manager::DataManager::Instance();
    std::vector<Reward> reached;
    bool pastBefore = false;
    for (const TowerRewardMst* row : rows) {
        if (row->countStart > data.TotalEventPoint) {
            break;
        }
        pastBefore = pastBefore || row->countStart > data.BeforeTotalEventPoint;
        if (pastBefore) {
            reached.push_back(rewardOf(*row));
        }
    }
    return reached;
}

SceneEventTowerController* SceneEventTowerController::Open(App::PreGame::UIPreGameController*,
                                                           std::function<void()> onViewReady,
                                                           std::function<void()> onClickGacha) {
    auto* page = Engine::SceneObject::Create("EventTowerPage")->AddComponent<SceneEventTowerController>();
    page->viewReady = std::move(onViewReady);
    page->onClickGacha = std::move(onClickGacha);
    page->buildPage();
    return page;
}

bool SceneEventTowerController::buildPage() {
    auto& data = Core::Manager::DataManager::Instance();
    MissionList& missions = eventTowerMissionList();
    missions = data.GetMissions().EventTower().EventMissionList();
    if (missions.empty() || !missions.front()) {
        Debug::LogError("EventMissionTowerMstが取得できません");
    } else {
        totalEventPoint = missions.front()->TotalEventPoint;
    }
    const auto& cycle = data.GetEventCycleMst();
    if (!cycle) {
        // The page needs the cycle's event id, ticket and play window: without them it stays empty.
        Debug::LogError("EventCycleMstマスターがありません");
        return false;
    }
    eventId = cycle->eventId;
    TowerEventOption option = GetTowerEventOption();
    pageData.EventId = cycle->eventId;
    pageData.GachaTicketId = cycle->gachaTicketId;
    pageData.startTime = cycle->eventStartTime;
    pageData.endTime = cycle->eventEndTime;
    pageData.isEventEnd = !Common::Utility::DateUtil::IsRange(cycle->eventStartTime, cycle->eventEndTime);
    pageData.towerViewAreaData = TowerPageData::MakeAreaData(missions, option.LastPlayedAreaId, option.IsHard);
    pageData.towerViewData = TowerPageData::MakeAreaButtonData(missions);
    showMission(option.LastPlayedAreaId, option.IsHard, option.LastPlayedMissionId);
    return true;
}

App::ClientData::Prefs::TowerEventOption SceneEventTowerController::GetTowerEventOption() const {
    return TowerPageData::GetTowerEventOption(eventTowerMissionList(), eventId);
}

void SceneEventTowerController::OnClickAreaButton(std::int32_t areaId, bool isHard,
                                                  const std::function<void()>& onUpAnimFinished) {
    moveTo(areaId, isHard, onUpAnimFinished);
}

void SceneEventTowerController::OnClickHardMode(bool isHard, std::int32_t areaId,
                                                const std::function<void()>& onUpAnimFinished) {
    moveTo(areaId, isHard, onUpAnimFinished);
}

// The marker's rise and landing are the view's; until it draws them both end at once.
void SceneEventTowerController::moveTo(std::int32_t areaId, bool isHard,
                                       const std::function<void()>& onUpAnimFinished) {
    pageData.towerViewAreaData = TowerPageData::MakeAreaData(eventTowerMissionList(), areaId, isHard);
    TowerEventOption option = GetTowerEventOption();
    const std::int32_t missionId = option.GetLastPlayedMissionId(areaId, isHard);
    option.SetTowerEventOption(areaId, missionId, isHard);
    Extensions::ActionExtension::SafeCall(onUpAnimFinished);
    showMission(areaId, isHard, missionId);
}

void SceneEventTowerController::OnSelectMission(std::int32_t areaNo, bool isHard, std::int32_t missionId) {
    showMission(areaNo, isHard, missionId);
    GetTowerEventOption().SetTowerEventOption(areaNo, missionId, isHard);
}

void SceneEventTowerController::showMission(std::int32_t areaId, bool isHard, std::int32_t missionId) {
    if (auto panel = TowerPageData::MakeMissionData(eventTowerMissionList(), areaId, isHard, missionId)) {
        missionPanel = std::move(panel);
    }
}

// Its view has nothing to wait for yet: the curtain opens and the pre-game hears of it at once.
void SceneEventTowerController::onViewReady() {
    UI::SceneChange::SetEnable(false, nullptr);
    Extensions::ActionExtension::SafeCall(viewReady);
}

void SceneEventTowerController::OnClickGacha() {
    Extensions::ActionExtension::SafeCall(onClickGacha);
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
