/*
 * Opens the popup for choosing how many hearts a play uses, and reports to the caller whether the
 * play was started or called off. Create loads the contents, lets Init fill the view and store the
 * start callback, adds the cancel callback and opens the frame. The heart choice lives in
 * DataManager, not here. OnClickStart drops the cancel callback before it closes the popup, so
 * that OnDestroy reports a cancel only when no start came first.
 */
#include "scenes/pregame/UIPopupHartBoostController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "storage/master/EventMasterTables.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::App::PreGame {
namespace {

using Core::Manager::DataManager;
using Define::GameDefine;
using EventCycleMst = Data::TypeMap::MasterData::EventCycleMst;

// The event item the hearts multiply; none outside an event.
std::string eventItemName(UIPopupHartBoostController::EFirstTargetUI targetUI) {
    using Target = UIPopupHartBoostController::EFirstTargetUI;
    const auto& event = DataManager::Instance().GetEventCycleMst();
    // This test comes before the switch, so the tower's fixed name is also withheld when no event
    // is running.
    if (!event) {
        return {};
    }
    switch (targetUI) {
        case Target::EventMacaronBonusStage: {
            // The bonus stage gains the item of the event that follows the running one.
            const std::int32_t nextId = event->eventId + 1;
            // With event 12 running, the row with eventId 13 is looked up; if there is none, the
            // name stays empty.
            const auto next =
                Data::TypeMap::MasterData::EventMasterTables::Current().eventCycles.GetSingleData(
                    [nextId](const EventCycleMst& row) { return row.eventId == nextId; });
            return next ? next->komaName : std::string();
        }
        case Target::EventTower:
            return UIPopupHartBoostController::TowerItemName;
        default:
            return event->komaName;
    }
}

}  // namespace

UIPopupHartBoostController* UIPopupHartBoostController::Create(std::function<void()> onSuccess,
                                                               EFirstTargetUI targetUI,
                                                               std::function<void()> onCancel) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ContentPath);
    // On this path neither callback is kept or called, so the caller learns of the failure only
    // from the null result.
    if (!content) {
        Debug::LogWarning(std::string("UIPopupHartBoostController: no ") + ContentPath);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupHartBoostController>();
    popup->Init(std::move(onSuccess), targetUI);
    popup->onCancelStart = std::move(onCancel);

    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString("PreGame_0031");
    data.objPopupContents = contents;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::BottomHide;
    UI::UIPopupController::Instance()->OpenPopup(std::move(data));
    return popup;
}

void UIPopupHartBoostController::Init(std::function<void()> onSuccess, EFirstTargetUI targetUI) {
    auto& data = DataManager::Instance();
    UIPopupHartBoostView::ClassData classData;
    classData.EventItemName = eventItemName(targetUI);
    // This can be 0 when no hearts are left; the limit for the chosen use below then falls back to
    // HeartUseDefault.
    classData.HeartMax = std::min(GameDefine::HeartOptionMax, data.User().PuzzleStaminaWithRecover());
    classData.ExpBoost = data.BaseHeartBoostRate;
    classData.targetUI = targetUI;
    view->Init(classData);
    // A use chosen earlier in this start menu stays, unless the hearts have dropped below it since.
    const std::int32_t heart =
        std::min(std::max(data.HeartCount, 1), std::max(classData.HeartMax, GameDefine::HeartUseDefault));
    // The value is already limited: an earlier use of 4 with 2 hearts left becomes min(4, 2) = 2.
    // The view must have had its Init before this call.
    view->SelectHeart(heart);
    // Writing the limited value back keeps DataManager in step with the view even if the player
    // starts without touching the choice.
    data.SetHeart(heart);
    onSuccessStart = std::move(onSuccess);
}

// However the popup goes without its start (its close, the back key, a close of every popup), the
// caller hears it once.
void UIPopupHartBoostController::OnDestroy() {
    const std::function<void()> cancel = std::move(onCancelStart);
    // A moved-from std::function has no specified value, so the member is emptied explicitly, and
    // before the callback runs.
    onCancelStart = nullptr;
    Extensions::ActionExtension::SafeCall(cancel);
}

// The choice is stored at once and not put back on a cancel, so the next opening begins from it.
void UIPopupHartBoostController::OnClickUseHeart(std::int32_t heart) {
    DataManager::Instance().SetHeart(heart);
}

void UIPopupHartBoostController::OnClickStart() {
    onCancelStart = nullptr;
    Extensions::ActionExtension::SafeCall(onSuccessStart);
    if (auto* inner = GetComponent<UI::UIPopupInner>()) {
        inner->PopupClose();
    }
}

}  // namespace Brevant::App::PreGame
