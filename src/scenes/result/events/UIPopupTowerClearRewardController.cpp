/*
 * Shows the rewards for newly cleared tower steps in a popup. RowsFor turns step numbers into
 * display rows by joining the mission's reward ids with the master tables, and Open puts such rows
 * into a freshly made popup. The two are separate, so a caller builds the rows first and passes
 * them in.
 */
#include "scenes/result/events/UIPopupTowerClearRewardController.h"

#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::GameResult {

// Returns nullptr if the prefab is missing or lacks this component. onFinish has not been called
// in that case, so the caller has to carry on by itself; otherwise it becomes the popup's close
// action.
UIPopupTowerClearRewardController* UIPopupTowerClearRewardController::Open(std::function<void()> onFinish,
                                                                           const std::vector<Row>& rows) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!content) {
        Debug::LogWarning(std::string("UIPopupTowerClearRewardController: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupTowerClearRewardController>();
    if (!popup) {
        // The copy has no popup to hold it yet, so it has to be destroyed here.
        Engine::Destroy(contents);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = "";
    data.objPopupContents = contents;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.actionClose = std::move(onFinish);
    UI::UIPopupController::Instance()->OpenPopup(std::move(data));
    popup->init(rows);
    return popup;
}

void UIPopupTowerClearRewardController::init(const std::vector<Row>& rows) {
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
    view->SetUI(rows);
}

}  // namespace Brevant::Scenes::GameResult

namespace Brevant::Scenes::GameResult {

// Rows follow the order of clearStepList, and a repeated step gives a repeated row. Steps count
// from 1 while rewards and icons are indexed from 0: a list of 1 and 3 uses RewardId1 with icon 0
// and RewardId3 with icon 2.
std::vector<UIPopupTowerClearRewardController::Row> UIPopupTowerClearRewardController::RowsFor(
    const App::ClientData::EventTowerMission& mission, const std::vector<std::int32_t>& clearStepList,
    const App::ClientData::EventTowerMissions::StepIcons& stepIcons) {
    using Data::TypeMap::MasterData::RewardMst;
    const auto& rewards = Core::Manager::MasterDBManager::Instance().Get<Data::TypeMap::MasterData::RewardMstTable>();
    const std::int32_t groups[] = {mission.RewardId1, mission.RewardId2, mission.RewardId3};
    std::vector<Row> rows;
    for (const std::int32_t step : clearStepList) {
        // Keeps step - 1 inside the three-entry array below; other steps are dropped without a log
        // entry.
        if (step < 1 || step > 3) {
            continue;
        }
        const std::int32_t group = groups[step - 1];
        const auto reward = rewards.GetSingleData([group](const RewardMst& row) { return row.rewardId == group; });
        // An unknown reward id loses its whole row, whereas an unknown item further down is only
        // logged and its row stays, with a default itemMst.
        if (!reward) {
            Debug::LogError("RewardMstに存在しないID[" + std::to_string(group) + "]です");
            continue;
        }
        Row row;
        row.CardMstId = static_cast<std::int32_t>(reward->cardMstId);
        row.isCard = row.CardMstId > 0;
        // A positive card id takes precedence, and the item table is then not consulted.
        if (!row.isCard) {
            const auto item = Data::TypeMap::MasterData::ItemMasterTables::Current().items.GetSingleData(reward->itemMstId);
            if (item) {
                row.itemMst = *item;
            } else {
                Debug::LogError("itemMstに存在しないID[" + std::to_string(reward->itemMstId) + "]です");
            }
        }
        row.itemNum = reward->num;
        row.TargetNo = step;
        const auto icon = static_cast<std::size_t>(step - 1);
        // A short icon list gives a null icon and does not drop the row.
        row.spriteIcon = icon < stepIcons.size() ? stepIcons[icon] : nullptr;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Brevant::Scenes::GameResult
