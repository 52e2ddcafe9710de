/*
 * Opens the daily missions popup, collects rewards through the server and reports back to its
 * opener. Create copies the contents, gets a frame for them and only then builds the model and the
 * rows. A collect goes from OnClickGet to the service, and its answer leads to received or
 * refused. What was collected is written to the row, the model and the player's records alike,
 * since each is read at a different time: the model, for one, at the close.
 */
#include "scenes/home/popups/daily/UIPopupDailyMissionController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionGetConfirmController.h"
#include "services/calls/daily/DailyMissionRewardReceiveService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Home {
namespace {

using Extensions::ActionExtension;

}  // namespace

UIPopupDailyMissionController* UIPopupDailyMissionController::Create(std::function<void(int)> onReceive,
                                                                     std::function<void(bool)> onFinish) {
    const auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!contents || !UI::UIPopupController::Instance()) {
        Debug::LogWarning(std::string("UIPopupDailyMissionController: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* popup = copy->GetComponent<UIPopupDailyMissionController>();
    if (!popup || !popup->view) {
        Debug::LogWarning(std::string("UIPopupDailyMissionController: unusable ") + PrefabPath);
        // Until OpenPopup succeeds the copy belongs to this method, so each failure after
        // Instantiate has to destroy it or it would stay in the scene.
        Engine::Destroy(copy);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::NormalBottomBlockHide;
    // The frame may ask to close after the popup has gone, hence the Ref. In that case close runs
    // directly, as the frame would otherwise wait for good.
    data.onCloseSuspend = [self = Engine::Ref<UIPopupDailyMissionController>(popup)](Action close) {
        if (self) {
            self->OnCloseClick(std::move(close));
        } else {
            ActionExtension::SafeCall(close);
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        Debug::LogWarning(std::string("UIPopupDailyMissionController: no frame for ") + PrefabPath);
        Engine::Destroy(copy);
        return nullptr;
    }
    // Set only once the frame is open, so a null return means that neither callback was stored or
    // will be called.
    popup->OnClose = std::move(onFinish);
    popup->OnReceive = std::move(onReceive);
    popup->model.emplace();
    popup->view->controller = popup;
    // The rows come from the model, so it has to be emplaced before this line.
    popup->view->CreateList(popup->model->DataList());
    return popup;
}

void UIPopupDailyMissionController::OnClickGet(UIPopupDailyMissionListPrefab& row) {
    // The answer may come after the popup or the row has gone, so both are held as Refs and
    // tested. A refusal is handled even without the popup, which is why refused is static and is
    // checked before self.
    Data::Service::DailyMission::DailyMissionRewardReceiveService::DailyMissionRewardReceive(
        row.classData.DailyId,
        [self = Engine::Ref<UIPopupDailyMissionController>(this),
         shown = Engine::Ref<UIPopupDailyMissionListPrefab>(&row)](const auto& answer) {
            if (!answer || !answer->receiveRewardData.isReceive) {
                refused();
                return;
            }
            if (self) {
                self->received(shown);
            }
        },
        // A logical error leaves the row collectable, as it was.
        [](const auto&, const auto&) {});
}

void UIPopupDailyMissionController::received(Engine::Ref<UIPopupDailyMissionListPrefab> row) {
    if (!row) {
        return;
    }
    // A copy, changed and then given back through SetUI, so that the row's stored data and its
    // widgets change together.
    UIPopupDailyMissionListPrefab::ClassData data = row->classData;
    data.IsCanGet = true;
    data.IsReceived = true;
    if (model) {
        // HasWaitingReward reads these entries at the close. Left unmarked, the reward just
        // collected would be reported as still waiting.
        for (auto& entry : model->DataList()) {
            if (entry.DailyMasterId == data.DailyMasterId) {
                entry.IsCanGet = true;
                entry.IsReceived = true;
            }
        }
    }
    auto& missions = Core::Manager::DataManager::Instance().GetMissions();
    // A model built later reads its progress from these records, so without the flag a reopened
    // popup would offer the reward again. The record is copied, changed and handed back; a mission
    // without one is skipped.
    if (const auto record = missions.GetUserDailyMissionData(data.DailyMasterId)) {
        auto stored = *record;
        stored.receivedFlag = 1;
        missions.UpdateDailyMissionData(stored);
    }
    row->SetUI(data);
    // Counts lines, not items: a reward of 5 of one item and 3 of another reports 2.
    ActionExtension::SafeCall(OnReceive, static_cast<int>(data.ItemList.size()));
    UIPopupDailyMissionGetConfirmController::Create(data.ItemList);
}

// The server refused a reward this popup showed as collectable: the player's data is out of step with
// it, so the visit ends in a fresh login.
void UIPopupDailyMissionController::refused() {
    UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString(NotReceiveKey), [] {
        Core::Manager::NetworkManager::Logout();
        Core::Manager::ScreenTransitionManager::ReturnTitleScene();
    });
}

void UIPopupDailyMissionController::OnCloseClick(Action close) {
    // Runs before the frame goes, while the model is still there to ask. Without a model the
    // answer is false.
    ActionExtension::SafeCall(OnClose, model && model->HasWaitingReward());
    ActionExtension::SafeCall(close);
}

}  // namespace Brevant::Scenes::Home
