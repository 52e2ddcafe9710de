/*
 * Runs the serial code entry from opening to answer. Build makes the field and the send button,
 * Open puts an instance into a popup frame, and OnClickOK checks the text, sends it with the first
 * campaign type and acts on the result code. isProcessing spans the request: it is set before the
 * send and reset by both callbacks, so one popup has one request in flight at a time.
 */
#include "scenes/home/serial/UIPopupCerealCodeController.h"

#include <string>
#include <utility>

#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/startup/TitlePopupColumn.h"
#include "player/DataManager.h"
#include "scenes/home/serial/UIPopupCerealCodeGetController.h"
#include "services/calls/serial/SerialCodeService.h"
#include "services/serial/SerialCodeText.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Menu {
namespace {

using Data::TypeMap::Menu::SerialCode::SerialCodeText;

}  // namespace

UIPopupCerealCodeController* UIPopupCerealCodeController::Open() {
    const auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!contents || !UI::UIPopupController::Instance()) {
        Debug::LogWarning(std::string("UIPopupCerealCodeController: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* controller = copy->GetComponent<UIPopupCerealCodeController>();
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    // A missing controller stops the test before OpenPopup runs, so in both failures no frame has
    // taken the copy and it is destroyed here.
    if (!controller || !UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        Debug::LogWarning(std::string("UIPopupCerealCodeController: unusable ") + PrefabPath);
        Engine::Destroy(copy);
        return nullptr;
    }
    return controller;
}

void UIPopupCerealCodeController::Build(Engine::SceneObject& root) {
    Core::Scene::TitlePopupColumn column(root);
    auto* controller = root.AddComponent<UIPopupCerealCodeController>();
    // No length limit: a longer code pasted in is refused whole, never cut to one that reads as valid.
    controller->inputCode = column.Field("InputCode");
    column.Button("Send", Localizer::LocalizeUtil::GetString(SendKey),
                  Core::Scene::TitlePopupColumn::Bound(controller, &UIPopupCerealCodeController::OnClickOK));
}

void UIPopupCerealCodeController::OnClickOK() {
    if (isProcessing) {
        return;
    }
    // A missing field reads as empty text. Text that Parse rejects is refused without a request.
    const auto code = SerialCodeText::Parse(inputCode ? inputCode->Text() : std::string());
    const auto& types = Core::Manager::DataManager::Instance().CampaignInfo.serialCodeTypeList;
    // Without a running campaign there is nothing a code could be for.
    if (!code || types.empty()) {
        refused();
        return;
    }
    // Set only after the checks, since their early return would otherwise leave the button dead.
    isProcessing = true;
    using Service = Data::Service::Menu::SerialCode::SerialCodeService;
    Service::SendSerialCode(
        *code, types.front(),
        [self = Engine::Ref<UIPopupCerealCodeController>(this)](const auto& answer) {
            // The popup may be gone when the answer comes, so only the flag depends on self; the
            // rest needs no instance.
            if (self) {
                self->isProcessing = false;
            }
            if (!answer) {
                return;
            }
            const auto& reward = answer->receiveSerialCodeReward;
            // Result codes other than the two tested here change nothing on screen.
            if (reward.resultCode == StatusError) {
                refused();
            } else if (reward.resultCode == StatusSuccess) {
                // Closed before the reward popup opens: the call names no popup, so afterwards it
                // could take the reward down instead.
                UI::UIPopupController::Instance()->ClosePopupFlont();
                UIPopupCerealCodeGetView::ClassData shown;
                // Only the first reward is shown; with an empty list the popup gets a default
                // ClassData.
                if (!reward.rewardList.empty()) {
                    const auto& first = reward.rewardList.front();
                    shown = {first.itemMstId, first.itemName, first.num, first.itemCategory};
                }
                UIPopupCerealCodeGetController::Open(shown);
            }
        },
        [self = Engine::Ref<UIPopupCerealCodeController>(this)](const auto& error, const auto&) {
            Debug::LogWarning("SerialCode: " + error.ToString());
            if (self) {
                self->isProcessing = false;
            }
        });
}

// Uses no instance state, so the answer callback can call it without a controller.
void UIPopupCerealCodeController::refused() {
    UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString(SerialCodeText::RefusedMessage), nullptr);
}

}  // namespace Brevant::Scenes::Menu
