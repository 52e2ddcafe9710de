/*
 * Opens the popup that lists a tower mission's three step rewards. Open finds the mission by its
 * id in the player's data, and MakeRows joins its rewards, comments and progress with the reward
 * master table. A mission that is not found is logged and gives null, as does a popup that cannot
 * be made.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetController.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/events/shared/tower/TowerPopup.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// Gives three rows in step order, whatever is missing from the master table or the icons.
std::vector<UIPopupEventTowerClearTargetController::Row> UIPopupEventTowerClearTargetController::MakeRows(
    const App::ClientData::EventTowerMission& mission, const std::vector<std::shared_ptr<Engine::Sprite>>& icons) {
    using namespace Data::TypeMap::MasterData;
    const std::array<std::int32_t, 3> rewards{mission.RewardId1, mission.RewardId2, mission.RewardId3};
    const std::array<std::string, 3> comments{mission.StepComment1(), mission.StepComment2(), mission.StepComment3()};
    const auto& table = Core::Manager::MasterDBManager::Instance().Get<RewardMstTable>();
    std::vector<Row> rows;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        Row row;
        row.TargetNo = static_cast<std::int32_t>(i + 1);
        row.Description = comments[i];
        // TargetNo counts from 1, so with Step 2 rows 1 and 2 are marked as got and row 3 is not.
        row.IsGet = mission.Step >= row.TargetNo;
        // A reward id with no match leaves the item and card fields at their initial values, and
        // the row is still listed.
        if (const auto reward = table.GetSingleData(
                [id = rewards[i]](const RewardMst& candidate) { return candidate.rewardId == id; })) {
            row.ItemId = reward->itemMstId;
            row.itemNum = reward->num;
            row.CardMstId = reward->cardMstId;
        }
        row.isCard = row.CardMstId > 0;
        // A list shorter than three gives the remaining rows a null icon.
        row.EventProgressIcon = i < icons.size() ? icons[i] : nullptr;
        rows.push_back(std::move(row));
    }
    return rows;
}

UIPopupEventTowerClearTargetController* UIPopupEventTowerClearTargetController::Open(const ClassData& data) {
    const auto& missions = Core::Manager::DataManager::Instance().GetMissions().EventTower().EventMissionList();
    const auto mission = std::find_if(missions.begin(), missions.end(), [&data](const auto& candidate) {
        // Empty entries in the list are passed over before their id is read.
        return candidate && candidate->MissionId == data.MissionId;
    });
    if (mission == missions.end()) {
        Debug::LogWarning("UIPopupEventTowerClearTargetController: no tower mission " + std::to_string(data.MissionId));
        return nullptr;
    }
    auto* popup = TowerPopup::Make<UIPopupEventTowerClearTargetController>(ContentPath);
    if (!popup) {
        return nullptr;
    }
    if (popup->view) {
        // The first star reads the iterator and the second the pointer it holds, which the search
        // has already found to be set. The rows are handed over before Show.
        popup->view->SetUI(data.MissionNo, MakeRows(**mission, data.ProgressIcon));
    }
    TowerPopup::Show(*popup, Localizer::LocalizeUtil::GetString("クリア目標報酬"));
    return popup;
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
