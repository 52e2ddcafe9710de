/*
 * Builds the contents of the order flow's popups in code, each on the root object it is given.
 * Every builder sizes the root, adds the popup's inner part and then a controller joined to its
 * view, before creating the texts and buttons. ShopPopupFrame later instantiates such a template
 * and looks for the controller on the copy's root, so the controller must stay there. Texts that
 * depend on a purchase are left empty here and written by the dialogs when they open.
 */
#include "scenes/shop/order/ShopOrderTemplates.h"

#include <functional>
#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/gold/GoldTemplates.h"
#include "scenes/shop/order/UIDialogOrder.h"
#include "scenes/shop/order/UIDialogPurchase.h"
#include "scenes/shop/order/UIDialogPurchaseAlert.h"
#include "scenes/shop/order/UIPopupCampaignJewlComfirmController.h"
#include "scenes/shop/order/UIPopupShopParentalControlController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Shop {
namespace {

using P = UI::PopupTemplateParts;
using Localizer::LocalizeUtil;
using OT = ShopOrderTemplates;

constexpr float OrderWidth = 560.0f;
constexpr int OrderFontSize = 24;
constexpr Engine::Color OrderTermsColor{0.55f, 0.60f, 0.68f, 1.0f};

// The popups share one width and differ only in height, so lines can be sized from OrderWidth: 560
// - 40 leaves 520, a margin of 20 on each side.
void orderContents(Engine::SceneObject& root, float height) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({OrderWidth, height});
    root.AddComponent<UI::UIPopupInner>();
}

Engine::TextWidget* orderLine(const char* name, Engine::Transform* parent, Engine::Vec2 at, Engine::Vec2 size,
                         const std::string& shown) {
    Engine::TextWidget* text = P::Centred(P::Text(name, parent, at, size, OrderFontSize));
    text->SetText(shown);
    return text;
}

// A orderMessage of the template, as many lines as it has.
Engine::TextWidget* orderMessage(Engine::Transform* parent, float y, const char* key) {
    return orderLine("Message", parent, {0.0f, y}, {OrderWidth - 40.0f, 90.0f}, LocalizeUtil::GetString(key));
}

// Takes the click as a plain function because the order dialog and the consent popup have
// unrelated controller types.
void orderTermsButton(Engine::Transform* parent, float y, std::function<void()> onClick) {
    UI::UIButton* button = UI::LabelledButton::Add("TransactionTermsButton", parent, {0.0f, y}, {300.0f, 44.0f},
                                                   OrderTermsColor, LocalizeUtil::GetString(OT::TransactionTermsKey), 20);
    button->Clicked.Connect(std::move(onClick));
}

// Joins the two before returning, so a builder can fill the view and the controller already sees
// it. Callers that need only one of the pair ignore the other.
template <class Controller, class View>
std::pair<Controller*, View*> orderControllerWithView(Engine::SceneObject& root) {
    auto* view = root.AddComponent<View>();
    auto* controller = root.AddComponent<Controller>();
    controller->view = view;
    return {controller, view};
}

}  // namespace

// The names carry no directory, while the dialogs open them by path: "PopUpShopSmall" here is
// "Shop/PopUpShopSmall" in UIDialogOrder::PrefabPath. Renaming one side alone makes the opening
// fail with a warning.
std::vector<std::shared_ptr<Engine::Asset>> ShopOrderTemplates::Set() {
    return {std::make_shared<Engine::Template>("PopUpShopSmall", BuildOrder),
            std::make_shared<Engine::Template>("PopUpShopSmall2", BuildResult),
            std::make_shared<Engine::Template>("PopUpShopSmall3", BuildAlert),
            std::make_shared<Engine::Template>("PopUpShopParentalControl", BuildConsent)};
}

void ShopOrderTemplates::BuildOrder(Engine::SceneObject& root) {
    const float height = 330.0f;
    orderContents(root, height);
    auto [dialog, view] = orderControllerWithView<UI::Dialog::UIDialogOrder, UI::Dialog::UIDialogOrderView>(root);
    Engine::Transform* at = root.GetTransform();
    view->mainMessage = orderLine("MainMessage", at, {0.0f, 120.0f}, {OrderWidth - 40.0f, 50.0f}, "");
    // The row hangs from its top edge, at the middle of its place.
    view->rootObject = P::Rect("RootObject", at, {0.0f, 80.0f}, {GoldTemplates::RowWidth, 0.0f})->GetTransform();
    // Only the row's template is stored. UIDialogOrder::show makes the actual row under rootObject
    // once the product is known.
    view->content = GoldTemplates::Row();
    // The button can outlive the dialog's controller, so the click goes through a Ref that is
    // tested first.
    const Engine::Ref<UI::Dialog::UIDialogOrder> self(dialog);
    orderTermsButton(at, -125.0f, [self] {
        if (self) {
            self->OnTransactionTermsButtonClicked();
        }
    });
}

// Lays out a small table: labels at x -180, the amounts before at 0 and after at 170, with paid
// jewels at y 35 and free ones at -20. A change to one column or row must be made to its heading,
// amounts and arrows together.
void ShopOrderTemplates::BuildResult(Engine::SceneObject& root) {
    orderContents(root, 260.0f);
    auto [dialog, view] = orderControllerWithView<UI::Dialog::UIDialogPurchase, UI::Dialog::UIDialogPurchaseView>(root);
    (void)dialog;
    Engine::Transform* at = root.GetTransform();
    const Engine::Vec2 cell{150.0f, 44.0f};
    orderLine("Before", at, {0.0f, 90.0f}, cell, LocalizeUtil::GetString(BeforeKey));
    orderLine("After", at, {170.0f, 90.0f}, cell, LocalizeUtil::GetString(AfterKey));
    orderLine("Charge", at, {-180.0f, 35.0f}, cell, LocalizeUtil::GetString(ChargeKey));
    orderLine("Free", at, {-180.0f, -20.0f}, cell, LocalizeUtil::GetString(FreeKey));
    // The arrows stand midway between the two amount columns: (0 + 170) / 2 = 85.
    orderLine("ChargeArrow", at, {85.0f, 35.0f}, {30.0f, 44.0f}, "→");
    orderLine("FreeArrow", at, {85.0f, -20.0f}, {30.0f, 44.0f}, "→");
    view->prevChargeText = orderLine("PrevCharge", at, {0.0f, 35.0f}, cell, "");
    view->nextChargeText = orderLine("NextCharge", at, {170.0f, 35.0f}, cell, "");
    view->prevFreeText = orderLine("PrevFree", at, {0.0f, -20.0f}, cell, "");
    view->nextFreeText = orderLine("NextFree", at, {170.0f, -20.0f}, cell, "");
    Engine::TextWidget* bonus = orderLine("HasBonus", at, {0.0f, -85.0f}, {OrderWidth - 40.0f, 44.0f},
                                     LocalizeUtil::GetString(BonusKey));
    // The bonus line starts hidden, and UIDialogPurchase::Open switches it by hasBonus. The view
    // keeps the scene object rather than the text because only its visibility changes.
    bonus->GetSceneObject()->SetActive(false);
    view->hasBonusText = bonus->GetSceneObject();
}

// The message is fixed, so the view has nothing to keep. The controller is still needed, as
// ShopPopupFrame refuses a copy without it.
void ShopOrderTemplates::BuildAlert(Engine::SceneObject& root) {
    orderContents(root, 200.0f);
    orderControllerWithView<UI::Dialog::UIDialogPurchaseAlert, UI::Dialog::UIDialogPurchaseAlertView>(root);
    orderMessage(root.GetTransform(), 0.0f, AlertKey);
}

// The message sits above the middle at 40 to leave room for the terms button at -80.
void ShopOrderTemplates::BuildConsent(Engine::SceneObject& root) {
    orderContents(root, 260.0f);
    auto [popup, view] = orderControllerWithView<UIPopupShopParentalControlController, UIPopupShopParentalControlView>(root);
    (void)view;
    orderMessage(root.GetTransform(), 40.0f, ConsentKey);
    const Engine::Ref<UIPopupShopParentalControlController> self(popup);
    orderTermsButton(root.GetTransform(), -80.0f, [self] {
        if (self) {
            self->OnTransactionTermsButtonClicked();
        }
    });
}

// Set does not list this template, so it has to be registered separately under CampaignName.
void ShopOrderTemplates::BuildCampaign(Engine::SceneObject& root) {
    orderContents(root, 200.0f);
    orderControllerWithView<UI::Shop::UIPopupCampaignJewlComfirmController, UI::Shop::UIPopupCampaignJewlComfirmView>(root);
    orderMessage(root.GetTransform(), 0.0f, CampaignKey);
}

}  // namespace Brevant::Scenes::Shop
