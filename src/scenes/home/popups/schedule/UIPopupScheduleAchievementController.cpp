/*
 * Opens the popup that joins the schedule with the achievements, and runs its explanation at the
 * first view. Open loads the contents, checks them, fills both halves and only then hands the copy
 * to the popup controller. Until that hand-over succeeds the copy belongs to Open, which destroys
 * it on failure. The explanation, the report that it was seen and onFinished follow one another
 * through callbacks.
 */
#include "scenes/home/popups/schedule/UIPopupScheduleAchievementController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/tutorial/TutorialPopup.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Home {
namespace {

using ScheduleContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;
// The same number is used to ask whether the explanation was seen and to report it. If the two
// differed, the report would not stop the explanation from coming back.
constexpr auto ScheduleContent = static_cast<std::int32_t>(ScheduleContentType::TutorialSchedule);
constexpr auto ScheduleExplanation = App::ClientData::TutorialPopup::TutorialSchedule;

}  // namespace

UIPopupScheduleAchievementController* UIPopupScheduleAchievementController::Open(std::function<void()> onFinish) {
    const auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    // Checked before anything is instantiated, so there is nothing to clean up on this path.
    if (!contents || !UI::UIPopupController::Instance()) {
        Debug::LogWarning(std::string("UIPopupScheduleAchievementController: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* popup = copy->GetComponent<UIPopupScheduleAchievementController>();
    // Both halves must be wired by the template, since they are used below without further checks.
    if (!popup || !popup->achievement || !popup->schedule) {
        Debug::LogWarning(std::string("UIPopupScheduleAchievementController: unusable ") + PrefabPath);
        Engine::Destroy(copy);
        return nullptr;
    }
    popup->achievement->Init();
    popup->schedule->Init();
    // Stored before firstView, whose callbacks read it from the popup.
    popup->onFinished = std::move(onFinish);
    popup->firstView();
    UI::UIPopupFramePrefab::ClassData data;
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.strTitle = "";
    // Null is returned here without a warning, unlike the two failures above.
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        Engine::Destroy(copy);
        return nullptr;
    }
    return popup;
}

// Once per account: the opened-contents record stops it afterwards. A refused report calls nothing, so
// the explanation comes again at the next opening.
void UIPopupScheduleAchievementController::firstView() {
    auto& data = Core::Manager::DataManager::Instance();
    // Without the record there is no telling whether the explanation was seen, so it is not shown.
    // Both early returns leave onFinished uncalled.
    if (!data.OpenedContents() || data.OpenedContents()->IsNotified(ScheduleContent)) {
        return;
    }
    data.Tutorial().OpenTutorialDialog(ScheduleExplanation, [self = Engine::Ref<UIPopupScheduleAchievementController>(this)] {
        // Fetched again because this runs later, when the record may no longer be there.
        const auto& opened = Core::Manager::DataManager::Instance().OpenedContents();
        if (!opened) {
            return;
        }
        opened->Report(
            ScheduleContent,
            [self] {
                // The popup may be gone by the time the report is answered; the report still
                // counts, but onFinished is then not called.
                if (self) {
                    Extensions::ActionExtension::SafeCall(self->onFinished);
                }
            },
            nullptr);
    });
}

void UIPopupScheduleAchievementController::OnClickTutorial() {
    // The empty callback keeps a repeat from sending a report or calling onFinished.
    Core::Manager::DataManager::Instance().Tutorial().OpenTutorialDialog(ScheduleExplanation, true, [] {});
}

void UIPopupScheduleAchievementController::UpdateSiblingIndex(Engine::Transform& transform) {
    transform.SetAsFirstSibling();
}

}  // namespace Brevant::Scenes::Home
