/*
 * Shows a yes/no popup about starting chance time, and on yes asks the server to start it. Open
 * loads the contents, hands them to the popup layer and then fills the view from the chance time
 * held in DataManager. The caller's callback travels from Open through init to OnClickOk, and runs
 * once the player confirms the message that follows a successful answer. The new chance time is
 * stored just before that callback, so the callback can read it.
 */
#include "scenes/events/shared/UIPopupEventChanceStartConfirmController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "services/calls/event/MacaronEventService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Events {
namespace {

using Core::Manager::DataManager;
using Data::TypeMap::Event::EventChanceTimeRes;
using ChanceTimeData = UIPopupEventChanceStartConfirmController::ChanceTimeData;

// An answer that left out its chance time reads as the empty record: no multiplier at all.
bool chanceConfirmIsEmptyRecord(const ChanceTimeData& record) {
    // All four fields must be at their empty values: a record with no uses left but a real end
    // time still counts as an answer.
    return record.value == 0 && record.valueDefault == 0 && record.restNum == 0 &&
           record.endTime == Solvane::DateTime::MinValue();
}

}  // namespace

// Returns null if the contents cannot be loaded, lack their controller or view, or are not
// accepted by the popup layer; chanceTimeStart is then dropped without being called.
UIPopupEventChanceStartConfirmController* UIPopupEventChanceStartConfirmController::Open(
    std::function<void()> chanceTimeStart) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ContentPath);
    if (!content) {
        Debug::LogWarning(std::string("UIPopupEventChanceStartConfirmController: no ") + ContentPath);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupEventChanceStartConfirmController>();
    // init uses view without a test, so contents without one are turned away here.
    if (!popup || !popup->view) {
        Debug::LogWarning(std::string("UIPopupEventChanceStartConfirmController: no controller in ") +
                          ContentPath);
        Engine::Destroy(contents);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.objPopupContents = contents;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.actionYes = [self = Engine::Ref<UIPopupEventChanceStartConfirmController>(popup)] {
        if (self) {
            self->OnClickOk();
        }
    };
    data.strButtonYes = ButtonYes;
    data.strTitle = Title;
    const Engine::Ref<UI::UIPopupController> layer = UI::UIPopupController::Instance();
    if (!layer || !layer->OpenPopup(std::move(data))) {
        // The layer did not take the contents, so they are destroyed here rather than left in the
        // scene.
        Engine::Destroy(contents);
        return nullptr;
    }
    popup->init(std::move(chanceTimeStart));
    return popup;
}

UIPopupEventChanceStartConfirmController::ChanceTimeType UIPopupEventChanceStartConfirmController::StateOf(
    const std::optional<ChanceTimeData>& chance, Solvane::DateTime now) {
    // A running chance time wins over the remaining uses, and its end time still counts as
    // running: with restNum 0 and an end one minute ahead the state is Now, and after that end it
    // is Close.
    if (chance && now <= chance->endTime) {
        return ChanceTimeType::Now;
    }
    return chance && chance->restNum > 0 ? ChanceTimeType::Open : ChanceTimeType::Close;
}

void UIPopupEventChanceStartConfirmController::init(std::function<void()> onStart) {
    chanceTimeStart = std::move(onStart);
    const auto& chance = DataManager::Instance().EventInfo.chanceTimeData;
    // With no chance time held, the view gets Close and zeros.
    view->SetUI(StateOf(chance, Solvane::Http::Util::ServerTime::Now()), chance ? chance->restNum : 0,
                chance ? chance->valueDefault : 0);
}

// The frame has closed with this popup's contents by then: what follows the start is held by value.
void UIPopupEventChanceStartConfirmController::OnClickOk() {
    Data::Service::Event::MacaronEventService::SetChanceTime(
        [onStart = chanceTimeStart](const std::optional<EventChanceTimeRes>& answer) {
            // Without an answer nothing is stored, no message opens and the start callback does
            // not run.
            if (!answer) {
                return;
            }
            // Copied because the answer is only lent to this callback, while the dialog's own
            // callback runs later.
            const ChanceTimeData started = answer->setChanceTime.chanceTimeData;
            UI::UIDialogOk::Open(StartedMessage, [onStart, started] {
                if (chanceConfirmIsEmptyRecord(started)) {
                    Debug::LogWarning("UIPopupEventChanceStartConfirmController: the answer holds no chance time; "
                                      "the one held stays");
                } else {
                    DataManager::Instance().EventInfo.chanceTimeData = started;
                }
                // Runs even when the answer held no chance time, so the caller's flow continues
                // with the stored one.
                Extensions::ActionExtension::SafeCall(onStart);
            });
        },
        nullptr);
}

}  // namespace Brevant::Scenes::Events
