/*
 * Assembles the contents of a name entry dialog: a localized question above an input field, whose
 * typed text and hint are two labels in the same place. The popup component, the dialog and its
 * view all sit on the root. The view is given the question, and the dialog is given the view and
 * the field.
 */
#include "ui/common/NameInputTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/dialogs/UIDialogInputName.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {
namespace {

using P = PopupTemplateParts;

constexpr float Width = 560.0f;
constexpr float Height = 300.0f;
constexpr Engine::Color FieldColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color HintColor{0.6f, 0.55f, 0.5f, 1.0f};

}  // namespace

void NameInputTemplate::Build(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, Height});
    root.AddComponent<UIPopupInner>();
    auto* dialog = root.AddComponent<UIDialogInputName>();
    auto* view = root.AddComponent<UIDialogInputNameView>();
    dialog->view = view;
    Engine::Transform* top = root.GetTransform();
    view->mainMessage = P::Text("Message", top, {0.0f, 80.0f}, {Width - 40, 90}, 28);
    view->mainMessage->SetText(Localizer::LocalizeUtil::GetString(MessageKey));

    Engine::SceneObject* field = P::Image("InputField", top, {0.0f, -40.0f}, {Width - 80, 80}, FieldColor)
                                     ->GetSceneObject();
    auto* input = field->AddComponent<Engine::TextField>();
    input->SetCharacterLimit(NameLengthMax);
    // At 450 wide in a field of 480, the text keeps 15 clear at each side.
    Engine::TextWidget* shown = P::Text("Text", field->GetTransform(), {}, {Width - 110, 70}, 30);
    // Neither label may take the tap, which has to reach the field's own object beneath them.
    shown->SetHitTarget(false);
    input->SetTextDisplay(shown);
    // The hint shares the typed text's box, font size and left alignment, so typing starts where
    // the hint stood.
    Engine::TextWidget* hint = P::Text("Placeholder", field->GetTransform(), {}, {Width - 110, 70}, 30, HintColor);
    hint->SetText(Localizer::LocalizeUtil::GetString(HintKey));
    hint->SetHitTarget(false);
    input->SetPlaceholder(hint);
    dialog->inputField = input;
}

}  // namespace Brevant::UI
