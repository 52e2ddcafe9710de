/*
 * Builds the contents of the two card box popups in code: one function each lays out the captions,
 * numbers and buttons, adds view and controller to the root and ties them together. The small
 * helpers keep both popups on the same columns and hand back the texts that the view has to hold.
 * Buttons call the controller through a Ref, and Set wraps the two functions as named templates
 * for loading.
 */
#include "scenes/cards/shared/limit/CardMaxLimitterTemplates.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterConfirmationController.h"
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Cards {
namespace {

using Engine::Color;
using Engine::Vec2;
using P = UI::PopupTemplateParts;
using T = CardMaxLimitterTemplates;

constexpr float LineHeight = 48.0f;
// With a width of 600 this is -270, the left edge of the captions. The caption helper adds 130,
// half its 260 width, to get from the edge to the centre.
constexpr float CaptionX = -T::Width / 2 + 30;
constexpr Color StepColor{0.93f, 0.55f, 0.25f, 1.0f};
constexpr Color LinkColor{0.55f, 0.62f, 0.85f, 1.0f};

// Changes only the alignment, by writing back a copy of the text's present style, so size and
// colour stay. Returns its argument so that calls can be chained.
Engine::TextWidget* aligned(Engine::TextWidget* text, Engine::TextAlignment alignment) {
    Engine::TextStyle style = text->Style();
    style.alignment = alignment;
    text->SetStyle(style);
    return text;
}

// A caption on the left of a line at height y.
void caption(const std::string& name, Engine::Transform* at, float y, const char* key) {
    P::Text(name + "Caption", at, {CaptionX + 130, y}, {260, LineHeight}, 26)
        ->SetText(Localizer::LocalizeUtil::GetString(key));
}

// A number on the right half of a line, or one of a before-and-after pair.
Engine::TextWidget* number(const std::string& name, Engine::Transform* at, Vec2 offset, float width = 120) {
    return aligned(P::Text(name, at, offset, {width, LineHeight}, 26), Engine::TextAlignment::MiddleRight);
}

// "before → after" on the right of a line, the two texts returned through the references.
void beforeAfter(const std::string& name, Engine::Transform* at, float y, Engine::Ref<Engine::TextWidget>& before,
                 Engine::Ref<Engine::TextWidget>& after) {
    // The three boxes meet without gaps: 120 wide around 40 ends at 100, 60 wide around 130 covers
    // 100 to 160, and 120 wide around 220 ends at 280. A single number placed at 220 therefore
    // lines up with the after column.
    before = number(name + "Before", at, {40, y});
    aligned(P::Text(name + "Arrow", at, {130, y}, {60, LineHeight}, 26), Engine::TextAlignment::MiddleCenter)
        ->SetText("→");
    after = number(name + "After", at, {220, y});
}

// A rect without offset or height: lines inside it keep the coordinates they would have directly
// under the root, and the view gets one object for the whole line.
Engine::SceneObject* group(const std::string& name, Engine::Transform* at) {
    return P::Rect(name, at, {}, {T::Width, 0})->GetSceneObject();
}

// The lines fit a height of 340, so 170 each way from the centre: the comment reaches up to 160
// and the buttons down to -132.
void expansion(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({T::Width, 340});
    root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<UIPopupCardMaxLimitterView>();
    auto* popup = root.AddComponent<UIPopupCardMaxLimitterController>();
    // The controller reaches the texts and buttons only through this link, so it has to be set
    // while the template is built.
    popup->view = view;
    Engine::Transform* at = root.GetTransform();
    view->textComment =
        aligned(P::Text("Comment", at, {0, 120}, {T::Width - 40, 80}, 26), Engine::TextAlignment::MiddleCenter);
    caption("CardBox", at, 40, T::CardBoxKey);
    beforeAfter("CardMax", at, 40, view->textCardMaxBefore, view->textCardMaxAfter);
    caption("HaveJewel", at, -20, T::HaveJewelKey);
    view->textHaveJewel = number("HaveJewel", at, {220, -20});
    caption("NeedJewel", at, -100, T::NeedJewelKey);
    // Sits between the two buttons: the number covers 70 to 190, minus ends at 42 and plus begins
    // at 218, which leaves 28 on either side.
    view->textNeedJewel = number("NeedJewel", at, {130, -100});
    const Engine::Ref<UIPopupCardMaxLimitterController> self(popup);
    view->buttonMinus = UI::LabelledButton::Add("Minus", at, {10, -100}, {64, 64}, StepColor, "−", 36);
    // The handler holds a Ref and tests it on each click, so a click that outlives the controller
    // does nothing.
    view->buttonMinus->Clicked.Connect([self] {
        if (self) {
            self->OnClickMinus();
        }
    });
    view->buttonPlus = UI::LabelledButton::Add("Plus", at, {250, -100}, {64, 64}, StepColor, "+", 36);
    view->buttonPlus->Clicked.Connect([self] {
        if (self) {
            self->OnClickAdd();
        }
    });
}

void confirmation(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({T::Width, 400});
    root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<UIPopupCardMaxLimitterConfirmationView>();
    auto* popup = root.AddComponent<UIPopupCardMaxLimitterConfirmationController>();
    // Create on the confirmation controller refuses contents whose view is not set.
    popup->view = view;
    Engine::Transform* at = root.GetTransform();
    caption("NeedJewel", at, 150, T::NeedJewelKey);
    view->textNeedJewel = number("NeedJewel", at, {220, 150});
    caption("HaveJewel", at, 96, T::HaveJewelKey);
    view->textHaveJewel = number("HaveJewel", at, {220, 96});
    // The free and paid lines each get a group of their own, so that the view can treat caption,
    // arrow and both numbers as one.
    Engine::SceneObject* free = group("FreeRoot", at);
    view->freeRoot = free;
    caption("Free", free->GetTransform(), 42, T::FreeJewelKey);
    beforeAfter("Free", free->GetTransform(), 42, view->textFreeBefore, view->textFeeAfter);
    Engine::SceneObject* charge = group("ChargeRoot", at);
    view->chargeRoot = charge;
    caption("Charge", charge->GetTransform(), -12, T::PaidJewelKey);
    beforeAfter("Charge", charge->GetTransform(), -12, view->textChargeBefore, view->textChargeAfter);
    caption("CardBox", at, -66, T::CardBoxKey);
    beforeAfter("Card", at, -66, view->textCardBefore, view->textCardAfter);
    const Engine::Ref<UIPopupCardMaxLimitterConfirmationController> self(popup);
    // The links are not kept on the view; their handlers are all that ties them to the popup. At
    // 260 wide around -140 and 140 they leave 20 between them.
    UI::LabelledButton::Add("GoldHistory", at, {-140, -150}, {260, 56}, LinkColor,
                            Localizer::LocalizeUtil::GetString(T::GoldHistoryKey), 22)
        ->Clicked.Connect([self] {
            if (self) {
                self->OnGoldHistoryButtonCliked();
            }
        });
    UI::LabelledButton::Add("TransactionTerms", at, {140, -150}, {260, 56}, LinkColor,
                            Localizer::LocalizeUtil::GetString(T::TransactionTermsKey), 22)
        ->Clicked.Connect([self] {
            if (self) {
                self->OnTransactionTermsButtonClicked();
            }
        });
}

}  // namespace

// The second name has to match the part of TemplatePath after "Card/", or the confirmation's
// Create finds no template.
std::vector<std::shared_ptr<Engine::Asset>> CardMaxLimitterTemplates::Set() {
    return {std::make_shared<Engine::Template>("UIPopupCardMaxLimitter", expansion),
            std::make_shared<Engine::Template>("UIPopupCardMaxLimitterConfirmation", confirmation)};
}

}  // namespace Brevant::Scenes::Cards
