/*
 * Builds the contents of the confirm, jewel confirm and complete popups in code and gathers them
 * with the rates popups into one set of assets. Each builder sizes the root, adds the view and its
 * controller, links the two, then creates the widgets and stores them in the view's fields. The
 * controllers' Open methods later write through those fields, so a widget that is not stored there
 * stays as built. The small helpers above the builders keep rows and texts alike.
 */
#include "scenes/draws/shared/popup/GachaPopupTemplates.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/draws/shared/popup/GachaAppearTemplates.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmController.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmJewelController.h"
#include "scenes/draws/shared/popup/GachaPopUpCompleteController.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Gacha::Popup {
namespace {

using P = UI::PopupTemplateParts;
using Localizer::LocalizeUtil;
using T = GachaPopupTemplates;

// Horizontal offsets shared by the rows of both confirms: the name, the currency picture and the
// amount. The jewel popup has no pictures and uses only the first and last.
constexpr float Label = -150.0f;
constexpr float Icon = 40.0f;
constexpr float Value = 190.0f;
constexpr Engine::Vec2 IconSize{48.0f, 48.0f};
constexpr Engine::Vec2 ValueSize{220.0f, 48.0f};
constexpr Engine::Color LinkColor{0.55f, 0.62f, 0.85f, 1.0f};

// The height is fixed at 48 and only the width varies. Hit testing is off so the text does not
// take touches.
Engine::TextWidget* label(const char* name, Engine::Transform* at, Engine::Vec2 offset, float width, int size,
                          const std::string& text) {
    Engine::TextWidget* shown = P::Text(name, at, offset, {width, 48.0f}, size);
    shown->SetText(text);
    shown->SetHitTarget(false);
    return shown;
}

// An amount starts out empty and is filled by the view. It sits at the Value offset whatever the
// parent, so a caller wanting another place has to move it afterwards.
Engine::TextWidget* value(const char* name, Engine::Transform* at, float y) {
    Engine::TextWidget* shown = P::Text(name, at, {Value, y}, ValueSize, 32);
    // The style is changed on a copy and set back, which keeps its other settings. Right alignment
    // lines up the last digits of amounts in the same column.
    Engine::TextStyle style = shown->Style();
    style.alignment = Engine::TextAlignment::MiddleRight;
    shown->SetStyle(style);
    shown->SetHitTarget(false);
    return shown;
}

// Goes first in each builder: buyConfirm fetches the UIPopupInner added here to give it to its
// view.
void frameContents(Engine::SceneObject& root, float height) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({T::Width, height});
    root.AddComponent<UI::UIPopupInner>();
}

void buyConfirm(Engine::SceneObject& root) {
    frameContents(root, 300.0f);
    auto* view = root.AddComponent<GachaPopUpBuyConfirmView>();
    auto* confirm = root.AddComponent<GachaPopUpBuyConfirmController>();
    // Open refuses a confirm whose view is not set, so this link is required.
    confirm->view = view;
    // The view reaches the Yes button through this part; without it Init would leave the button's
    // state alone.
    view->popup = root.GetComponent<UI::UIPopupInner>();
    Engine::Transform* at = root.GetTransform();
    view->informationText = P::Centred(P::Text("Information", at, {0.0f, 100.0f}, {T::Width - 40.0f, 80.0f}, 28));
    view->informationText->SetHitTarget(false);
    // One line of the popup: name is the stem of its objects' names, key the text of its label,
    // and shown the view's field that receives the amount widget.
    struct Row {
        const char* name;
        const char* key;
        float y;
        Engine::Ref<Engine::TextWidget>* shown;
    };
    // The need is at height 0 and the holdings 80 below it. The first pass makes NeedLabel,
    // NeedIcon and NeedValue, the second HoldLabel, HoldIcon and HoldValue.
    for (const Row& row : {Row{"Need", "Gacha_Need", 0.0f, &view->textNeedValue},
                           Row{"Hold", "Gacha_Held", -80.0f, &view->textHoldValue}}) {
        label((std::string(row.name) + "Label").c_str(), at, {Label, row.y}, 220.0f, 30, LocalizeUtil::GetString(row.key));
        // Both rows' pictures go into the same list, so one call to SetIconSprite or SetIconItem
        // changes the two together.
        view->itemIcons.emplace_back(P::Picture(std::string(row.name) + "Icon", at, {Icon, row.y}, IconSize));
        *row.shown = value((std::string(row.name) + "Value").c_str(), at, row.y);
    }
    // Both sprites are set up here because the kind of payment is known only in Open, where fill
    // picks one of them.
    view->goldSprite = UI::CommonPictures::Sprite("icon_gold");
    view->medalSprite = UI::CommonPictures::Sprite("icon_medal");
}

// A block of one jewel kind: its name, and before → after.
Engine::SceneObject* jewelBlock(const char* name, const char* key, Engine::Transform* at, float y,
                                Engine::Ref<Engine::TextWidget>& before, Engine::Ref<Engine::TextWidget>& after) {
    // The parts hang under one object, so switching it off hides the name, the arrow and both
    // amounts at once. Their offsets count from this block, which is why their height is 0.
    Engine::SceneObject* block = P::Rect(name, at, {0.0f, y}, {T::Width, 60.0f})->GetSceneObject();
    Engine::Transform* in = block->GetTransform();
    label("Label", in, {-170.0f, 0.0f}, 220.0f, 26, LocalizeUtil::GetString(key));
    before = value("Before", in, 0.0f);
    // value places its text at x 190, where the after amount goes. Moving this one to 0 leaves the
    // arrow at 140 between them and keeps the two from overlapping.
    before->GetSceneObject()->GetComponent<Engine::LayoutRect>()->SetAnchoredPosition({0.0f, 0.0f});
    label("Arrow", in, {140.0f, 0.0f}, 40.0f, 26, "→");
    after = value("After", in, 0.0f);
    return block;
}

// The need and the holdings come at the top, the paid and free blocks below them and the two
// buttons at the bottom. The blocks' roots are stored in the view so that it can hide each one.
void jewelConfirm(Engine::SceneObject& root) {
    frameContents(root, 420.0f);
    auto* view = root.AddComponent<GachaPopUpBuyConfirmJewelView>();
    auto* confirm = root.AddComponent<GachaPopUpBuyConfirmJewelController>();
    confirm->view = view;
    Engine::Transform* at = root.GetTransform();
    label("NeedLabel", at, {Label, 170.0f}, 220.0f, 30, LocalizeUtil::GetString("Gacha_Need"));
    view->textNeedValue = value("NeedValue", at, 170.0f);
    label("HoldLabel", at, {Label, 110.0f}, 220.0f, 30, LocalizeUtil::GetString("Gacha_Held"));
    view->textHoldValue = value("HoldValue", at, 110.0f);
    view->rootPaid = jewelBlock("Paid", "Gacha_JewelPaid", at, 30.0f, view->textBeforeJewelValue,
                                view->textAfterJewelValue);
    view->rootFree = jewelBlock("Free", "Gacha_JewelFree", at, -40.0f, view->textBeforeFreeJewelValue,
                                view->textAfterFreeJewelValue);
    // The button handlers capture this Ref instead of a bare pointer, so a click after the
    // controller is gone does nothing.
    const Engine::Ref<GachaPopUpBuyConfirmJewelController> self(confirm);
    UI::UIButton* history = UI::LabelledButton::Add("History", at, {-150.0f, -150.0f}, {280.0f, 70.0f}, LinkColor,
                                                    LocalizeUtil::GetString("Gacha_History"), 20);
    history->Clicked.Connect([self] {
        if (self) {
            self->OnJewelHistory();
        }
    });
    UI::UIButton* terms = UI::LabelledButton::Add("Terms", at, {150.0f, -150.0f}, {280.0f, 70.0f}, LinkColor,
                                                  LocalizeUtil::GetString("Gacha_Terms"), 20);
    terms->Clicked.Connect([self] {
        if (self) {
            self->OnLawInfo();
        }
    });
}

// Holds only a fixed message, set here once; the button to close it belongs to the frame.
void complete(Engine::SceneObject& root) {
    frameContents(root, 200.0f);
    auto* view = root.AddComponent<UI::UIDialogView>();
    // The controller's Open does not check this view, unlike the two confirms.
    root.AddComponent<GachaPopUpCompleteController>()->view = view;
    Engine::TextWidget* message = P::Centred(
        P::Text("Message", root.GetTransform(), {}, {T::Width - 40.0f, 160.0f}, 28));
    message->SetText(LocalizeUtil::GetString("Gacha_Complete"));
    message->SetHitTarget(false);
}

}  // namespace

// The three names built here are the last parts of the controllers' PrefabPath values, as in
// "Gacha/PopUpConfirm", so a rename has to be made in both places.
std::vector<std::shared_ptr<Engine::Asset>> GachaPopupTemplates::Set() {
    return {std::make_shared<Engine::Template>("PopUpConfirm", buyConfirm),
            std::make_shared<Engine::Template>("PopUpJewelConfirm", jewelConfirm),
            std::make_shared<Engine::Template>("PopUpComplete", complete), GachaAppearTemplates::Member(),
            GachaAppearTemplates::Point()};
}

}  // namespace Brevant::Scenes::Gacha::Popup
