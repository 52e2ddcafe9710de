/*
 * Builds the popup's contents in code: Make returns a template whose function fills the root it is
 * given with components, pictures and text. The same function wires the widgets into the view and
 * the view into the controller, which UIPopupTeamDecisionController::Open requires before it will
 * use a copy.
 */
#include "scenes/teamedit/shared/UIPopupTeamDecisionTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/teamedit/shared/UIPopupTeamDecisionController.h"
#include "scenes/teamedit/shared/UIPopupTeamDecisionView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using P = UI::PopupTemplateParts;

constexpr Engine::Vec2 SupportSize{150.0f, 150.0f};
constexpr Engine::Vec2 LeaderSize{180.0f, 180.0f};
constexpr float PictureRow = 100.0f;

Engine::TextWidget* centredText(const char* name, Engine::Transform* parent, float y, float height, int size) {
    // The width comes to 620 - 40 = 580, which leaves 20 free on either side of a centred line.
    Engine::TextWidget* text = P::Text(name, parent, {0.0f, y}, {UIPopupTeamDecisionTemplate::Width - 40.0f, height}, size);
    // The style is read, changed and set back so that only the alignment differs from what P::Text
    // gave.
    Engine::TextStyle style = text->Style();
    style.alignment = Engine::TextAlignment::MiddleCenter;
    text->SetStyle(style);
    return text;
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupTeamDecisionTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopUpTeamDecision", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, Height});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupTeamDecisionView>();
        root.AddComponent<UIPopupTeamDecisionController>()->view = view;
        Engine::Transform* top = root.GetTransform();
        // The side pictures sit 15 lower because they are 30 shorter: measured from their centres,
        // 85 - 75 and 100 - 90 both put the lower edge at 10.
        view->memberImage1 = P::Picture("MemberImage1", top, {-200.0f, PictureRow - 15.0f}, SupportSize);
        view->memberImage2 = P::Picture("MemberImage2", top, {0.0f, PictureRow}, LeaderSize);
        view->memberImage3 = P::Picture("MemberImage3", top, {200.0f, PictureRow - 15.0f}, SupportSize);
        view->text = centredText("Text", top, -65.0f, 110.0f, 28);
        view->otherTeamEditted = centredText("OtherTeamEditted", top, -165.0f, 50.0f, 22);
        // This wording is fixed here, while the main message is looked up by key and passed to
        // SetUI when the popup opens.
        view->otherTeamEditted->SetText(OtherTeamsLine);
    });
}

}  // namespace Brevant::Scenes::TeamEdit
