#include "scenes/events/shared/SceneEventTowerController.h"

#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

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
    return page;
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
