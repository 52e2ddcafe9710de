/*
 * Builds the area reward popup from master data and puts it on screen. OpenFromRewardPanel turns
 * the focused mission into an area and goes to Open, directly or after the help pages. Open
 * instantiates the contents, has Fill pass the rows of MakeRows to the view, and hands the
 * contents to the popup controller. The rows are computed once per Fill, so progress made later
 * does not show until the popup is filled again.
 */
#include "scenes/pregame/field/UIPopupMissionAreaClearController.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "storage/master/CardMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/StageMasters.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::App::PreGame {
namespace {

using namespace Data::TypeMap::MasterData;
using Core::Manager::MasterDBManager;
using ListPrefab = UIPopupMissionAreaClearListPrefab;

// A positive cardMstId makes the reward a card, otherwise itemMstId is used; isCard tells the
// caller which table ItemId belongs to. A missing reward row gives no value, while a missing card
// or item row keeps the id and count and leaves the name empty.
std::optional<ListPrefab::ItemData> areaRewardOf(std::int32_t rewardId, bool& isCard) {
    auto& db = MasterDBManager::Instance();
    const auto reward =
        db.Get<RewardMstTable>().GetSingleData([rewardId](const RewardMst& row) { return row.rewardId == rewardId; });
    isCard = false;
    if (!reward) {
        return std::nullopt;
    }
    ListPrefab::ItemData item;
    item.ItemNum = reward->num;
    if (reward->cardMstId <= 0) {
        item.ItemId = reward->itemMstId;
        if (const auto master = db.Get<ItemMstTable>().GetSingleData(reward->itemMstId)) {
            item.ItemName = master->itemName;
        }
        return item;
    }
    isCard = true;
    item.ItemId = static_cast<std::int32_t>(reward->cardMstId);
    if (const auto card = db.Get<CardMstTable>().GetSingleData(reward->cardMstId)) {
        item.ItemName = card->cardName;
    }
    return item;
}

}  // namespace

std::vector<UIPopupMissionAreaClearController::RowData>
UIPopupMissionAreaClearController::MakeRows(std::int32_t stageId, std::int32_t areaId, std::int32_t& bannerId) {
    auto& db = MasterDBManager::Instance();
    auto areas = db.Get<UserMissionAreaCompleteRewardMstTable>().GetData(
        [stageId](const UserMissionAreaCompleteRewardMst& row) { return row.stageId == stageId; });
    std::vector<const UserMissionAreaCompleteRewardMst*> ordered(areas.begin(), areas.end());
    // The order is the one the table query returns, turned round; nothing here sorts by areaId.
    std::reverse(ordered.begin(), ordered.end());

    const bool isTutorial = stageId == ClientData::Tutorial::TutorialMissionStageId;
    const bool allClear =
        Core::Manager::DataManager::Instance().GetMissions().GetMusicMissions(stageId).IsAllClear();
    bannerId = 0;
    std::vector<RowData> rows;
    rows.reserve(ordered.size());
    for (const auto* area : ordered) {
        RowData data;
        data.Area = area->areaId;
        data.isNow = area->areaId == areaId;
        if (data.isNow) {
            bannerId = area->bannerAssetBundleId;
        }
        // With area 3 in focus, areas 1 and 2 count as earned and 3 does not, until allClear marks
        // the rows of the whole stage.
        data.isGet = allClear || area->areaId < areaId;
        data.isTutorial = isTutorial;
        data.itemData = areaRewardOf(area->rewardId, data.isCard);
        rows.push_back(std::move(data));
    }
    return rows;
}

void UIPopupMissionAreaClearController::Fill(std::int32_t stageId, std::int32_t areaId) {
    std::int32_t bannerId = 0;
    const std::vector<RowData> rows = MakeRows(stageId, areaId, bannerId);
    view->SetUI(rows, bannerId, areaId);
}

UIPopupMissionAreaClearController* UIPopupMissionAreaClearController::Open(std::int32_t stageId,
                                                                           std::int32_t areaId) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ContentPath);
    if (!content) {
        Debug::LogWarning(std::string("UIPopupMissionAreaClearController: no ") + ContentPath);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupMissionAreaClearController>();
    // The contents belong to this function until OpenPopup gets them, so contents without the
    // controller or its view must be destroyed before leaving.
    if (!popup || !popup->view) {
        Engine::Destroy(contents);
        return nullptr;
    }
    // Filled before the contents are handed over, so the popup opens with its rows in place.
    popup->Fill(stageId, areaId);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = contents;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    UI::UIPopupController::Instance()->OpenPopup(std::move(data));
    return popup;
}

void UIPopupMissionAreaClearController::OnClickHelp() {
    Core::Manager::DataManager::Instance().Tutorial().OpenTutorialDialog(
        ClientData::Tutorial::TutorialPopup::TutorialMissionAreaCompPopup, nullptr);
}

void UIPopupMissionAreaClearController::OpenFromRewardPanel(std::int32_t stageId, std::int32_t focusedMissionId) {
    // Maps missions, counted from 1, in blocks of 20: mission 20 gives 19 / 20 + 1 = 1 and mission
    // 21 gives 20 / 20 + 1 = 2. Without the - 1, mission 20 would already fall in area 2.
    const std::int32_t areaId = (focusedMissionId - 1) / 20 + 1;
    const auto& opened = Core::Manager::DataManager::Instance().OpenedContents();
    constexpr auto helpType = static_cast<std::int32_t>(Data::Record::ContentOpen::ContentOpenRecord::ContentType::TutorialMissionAreaCompPopup);
    // Without a record of opened contents the help is skipped and the popup opens directly. The
    // callback captures stageId and areaId by value because it can run after this function has
    // returned.
    if (opened && !opened->IsNotified(helpType)) {
        Core::Manager::DataManager::Instance().Tutorial().OpenTutorialDialog(
            ClientData::Tutorial::TutorialPopup::TutorialMissionAreaCompPopup, false,
            [stageId, areaId] { Open(stageId, areaId); });
        return;
    }
    Open(stageId, areaId);
}

}  // namespace Brevant::App::PreGame
