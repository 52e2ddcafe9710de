/*
 * Builds the three popup contents of the age check in code and adds the shop button that starts
 * it. Set pairs each template name with its build function; each of these sizes the root, adds a
 * dialog or controller with its view, links the two, and fills the view's fields with the widgets
 * it makes. The links matter beyond layout, since dialogs read texts back from the widgets: the
 * confirmation its date format, the group display its group names.
 */
#include "scenes/shop/age/ShopAgeTemplates.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/age/AgeVerificationController.h"
#include "scenes/shop/age/ShopAgeVerificationButton.h"
#include "scenes/shop/age/UIDialogConfirmAgeVerification.h"
#include "scenes/shop/age/UIDialogVerifyAge.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Shop {
namespace {

using P = UI::PopupTemplateParts;
using Localizer::LocalizeUtil;

constexpr float Width = 560.0f;
constexpr float AgeCheckHeight = 300.0f;
constexpr float SmallHeight = 200.0f;
constexpr float GroupHeight = 300.0f;
constexpr float FieldHeight = 70.0f;
constexpr int FontSize = 26;
constexpr Engine::Color FieldColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color ButtonColor{0.95f, 0.60f, 0.30f, 1.0f};
constexpr Engine::Vec2 ButtonSize{240.0f, 70.0f};

// The contents' root: sized, and reaching its frame.
void contentsRoot(Engine::SceneObject& root, float height) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, height});
    root.AddComponent<UI::UIPopupInner>();
}

Engine::TextWidget* line(const char* name, Engine::Transform* parent, float y, const char* key, float height = 50.0f) {
    Engine::TextWidget* text = P::Centred(P::Text(name, parent, {0.0f, y}, {Width - 40.0f, height}, FontSize));
    text->SetText(LocalizeUtil::GetString(key));
    return text;
}

// A digit field `width` wide at x with its unit after it.
Engine::TextField* field(const char* name, Engine::Transform* parent, float x, float width, int length,
                         const char* unitKey) {
    Engine::SceneObject* object = P::Image(name, parent, {x, 0.0f}, {width, FieldHeight}, FieldColor)->GetSceneObject();
    auto* input = object->AddComponent<Engine::TextField>();
    input->SetCharacterLimit(length);
    Engine::TextWidget* shown = P::Centred(P::Text("Text", object->GetTransform(), {}, {width - 10.0f, FieldHeight}, 30));
    // The text covers nearly the whole field, so as a hit target it would take touches meant for
    // the input beneath it.
    shown->SetHitTarget(false);
    input->SetTextDisplay(shown);
    // x is the field's middle, so half the width reaches its right edge and 25 more centres a unit
    // 40 wide, 5 past that edge. For the month, 20 + 40 + 25 puts the unit at 85, spanning 65 to
    // 105, clear of the day field that starts at 130.
    P::Centred(P::Text(std::string(name) + "Unit", parent, {x + width / 2.0f + 25.0f, 0.0f}, {40.0f, FieldHeight}, FontSize))
        ->SetText(LocalizeUtil::GetString(unitKey));
    return input;
}

}  // namespace

// The dialogs' PrefabPath is "Shop/" and one of these names; a name changed on one side alone
// leaves Open without its template, and it returns null.
std::vector<std::shared_ptr<Engine::Asset>> ShopAgeTemplates::Set() {
    return {std::make_shared<Engine::Template>("PopUpShopAgeCheck", BuildAgeCheck),
            std::make_shared<Engine::Template>("PopUpShopSmall4", BuildConfirmation),
            std::make_shared<Engine::Template>("PopUpShopSmall5", BuildGroupDisplay)};
}

void ShopAgeTemplates::BuildAgeCheck(Engine::SceneObject& root) {
    contentsRoot(root, AgeCheckHeight);
    auto* controller = root.AddComponent<AgeVerificationController>();
    auto* view = root.AddComponent<AgeVerificationView>();
    controller->view = view;
    Engine::Transform* top = root.GetTransform();
    line("Message", top, 100.0f, MessageKey);
    Engine::Transform* row = P::Rect("Fields", top, {0.0f, 0.0f}, {Width, FieldHeight})->GetTransform();
    // The view's OnStart puts the digit filter on the fields assigned here and skips a null one.
    view->yearText = field("Year", row, -170.0f, 140.0f, YearLength, YearUnitKey);
    view->monthText = field("Month", row, 20.0f, 80.0f, MonthDayLength, MonthUnitKey);
    view->dayText = field("Day", row, 170.0f, 80.0f, MonthDayLength, DayUnitKey);
    line("Note", top, -100.0f, NoteKey);
}

void ShopAgeTemplates::BuildConfirmation(Engine::SceneObject& root) {
    contentsRoot(root, SmallHeight);
    auto* dialog = root.AddComponent<UI::Dialog::UIDialogConfirmAgeVerification>();
    auto* view = root.AddComponent<UI::Dialog::UIDialogConfirmAgeVerificationView>();
    dialog->view = view;
    Engine::Transform* top = root.GetTransform();
    // The text set here is a format, which the dialog's Open reads back and fills with the typed
    // date.
    view->birthDayText = line("BirthDay", top, 40.0f, BirthDayFormatKey);
    line("Question", top, -40.0f, ConfirmQuestionKey);
}

void ShopAgeTemplates::BuildGroupDisplay(Engine::SceneObject& root) {
    contentsRoot(root, GroupHeight);
    auto* dialog = root.AddComponent<UI::Dialog::UIDialogVerifyAge>();
    auto* view = root.AddComponent<UI::Dialog::UIDialogVerifyAgeView>();
    dialog->view = view;
    Engine::Transform* top = root.GetTransform();
    view->ageGroupText = line("AgeGroup", top, 100.0f, UI::Dialog::UIDialogVerifyAge::GroupLineKey);
    // showGroup cuts the group's name out of these three label texts, so a localized label has to
    // keep the name before the view's delimiter.
    view->minorJuniorGroupText = line("MinorJunior", top, 20.0f, JuniorLabelKey);
    view->minorSeniorGroupText = line("MinorSenior", top, -40.0f, SeniorLabelKey);
    view->adultGroupText = line("Adult", top, -100.0f, AdultLabelKey);
}

void ShopAgeTemplates::AddAgeCheckButton(Engine::Transform* parent, Engine::Vec2 offset) {
    UI::UIButton* button = UI::LabelledButton::Add("AgeCheckButton", parent, offset, ButtonSize, ButtonColor,
                                                   LocalizeUtil::GetString(AgeVerificationController::TitleKey),
                                                   FontSize);
    button->GetSceneObject()->AddComponent<ShopAgeVerificationButton>();
}

}  // namespace Brevant::Scenes::Shop
