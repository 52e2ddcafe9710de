/*
 * Opens the skill ticket popup by passing PresentBoxPopup a fill step that finds the controller on
 * the copy and writes the data into its view.
 */
#include "scenes/home/shared/present/PresentBoxSkillTicketController.h"

#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/shared/present/PresentBoxPopup.h"

namespace Brevant::UI::PresentBox {

PresentBoxSkillTicketController* PresentBoxSkillTicketController::Open(
    const PresentBoxSkillTicketView::ClassData& classData) {
    UIPopupFramePrefab::ClassData frame;
    frame.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    frame.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    PresentBoxSkillTicketController* opened = nullptr;
    UIPopupFramePrefab* shown = PresentBoxPopup::Open(PrefabPath, std::move(frame), [&opened, &classData](Engine::SceneObject& contents) {
        opened = contents.GetComponent<PresentBoxSkillTicketController>();
        if (!opened || !opened->view) {
            return false;
        }
        opened->view->SetUI(classData);
        return true;
    });
    // The pointer is set during fill, before the frame is made, so if the frame fails it still
    // points to the destroyed copy; shown decides which is returned.
    return shown ? opened : nullptr;
}

}  // namespace Brevant::UI::PresentBox
