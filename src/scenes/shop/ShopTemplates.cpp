/*
 * Assembles the shop popup on a given root: the shared components first, then the two counts, the
 * three pages, the terms buttons and the close. `ShopController` later finds its parts by position
 * in this tree, so the controller and `UIPopupInner` belong on the root and the pages beneath it.
 * Pages and counts start hidden and are revealed at run time by the page controllers and
 * `ShopView`.
 */
#include "scenes/shop/ShopTemplates.h"

#include "engine/scene/LayoutRect.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/ShopController.h"
#include "scenes/shop/ShopPageButton.h"
#include "scenes/shop/ShopView.h"
#include "scenes/shop/gold/GoldTemplates.h"
#include "scenes/shop/jewelpass/JewelPassTemplates.h"
#include "scenes/shop/passbook/PassbookTemplates.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Shop {
namespace {

using P = UI::PopupTemplateParts;
using Localizer::LocalizeUtil;

constexpr float shopWidth = 560.0f;
constexpr float shopHeight = 860.0f;
// Vertical offsets are measured from the popup's centre: with a height of 860 the count row lies
// at 405, the terms row at -315 and the close row at -385.
constexpr float shopCountRow = shopHeight / 2 - 25;
constexpr float shopPageCentre = 45.0f;
// 330 is half the page height of 660 used in `shopPage`, so a page reaches from 375 down to -285
// and ends above the terms row. A change of page height has to be made in both places.
constexpr float shopPageTop = shopPageCentre + 330.0f;
constexpr float shopTermsRow = -shopHeight / 2 + 115;
constexpr float shopCloseRow = -shopHeight / 2 + 45;
constexpr Engine::Color shopCloseColor{0.60f, 0.60f, 0.62f, 1.0f};
constexpr Engine::Color shopCountGround{0.93f, 0.90f, 0.82f, 1.0f};
constexpr Engine::Color shopTermsColor{0.55f, 0.60f, 0.68f, 1.0f};

// Places the background, label and number relative to `x`: for -250 they lie at -190, -250 and
// -140. None of them takes hits, and only the number is returned, for the view to fill.
Engine::TextWidget* shopCount(const char* name, Engine::Transform* at, float x, const char* labelKey) {
    P::Image(std::string(name) + "Ground", at, {x + 60, shopCountRow}, {250, 40}, shopCountGround)->SetHitTarget(false);
    Engine::TextWidget* label = P::Text(std::string(name) + "Label", at, {x, shopCountRow}, {110, 36}, 20);
    label->SetHitTarget(false);
    label->SetText(LocalizeUtil::GetString(labelKey));
    Engine::TextWidget* shown = P::Text(name, at, {x + 110, shopCountRow}, {130, 36}, 22);
    shown->SetHitTarget(false);
    // Hidden until the first shopCount arrives.
    shown->SetEnabled(false);
    return shown;
}

// A shopPage on an object of its own, so that each list tells only its own shopPage that it is ready; hidden
// until the popup shows it.
Engine::SceneObject* shopPage(const char* name, Engine::Transform* at, void (*build)(Engine::SceneObject&)) {
    Engine::SceneObject* made = P::Rect(name, at, {0, shopPageCentre}, {shopWidth, 660})->GetSceneObject();
    build(*made);
    // Hidden by a zero scale in x and y; the object itself is not disabled here.
    made->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    return made;
}

}  // namespace

void ShopTemplates::BuildPopup(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({shopWidth, shopHeight});
    root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<UI::ShopView>();
    // The view is linked at once, because the controller skips the count display while it has
    // none.
    root.AddComponent<UI::ShopController>()->view = view;
    Engine::Transform* at = root.GetTransform();
    view->chargeText = shopCount("ChargeText", at, -250, ChargeKey);
    view->freeText = shopCount("FreeText", at, 30, FreeKey);

    Engine::SceneObject* gold = shopPage("GoldPage", at, GoldTemplates::BuildProductPage);
    Engine::Transform* goldAt = gold->GetTransform();
    // Offsets here are relative to the page's centre, so the row lies at 330 - 40 = 290 within the
    // page. Being children of the product page, both buttons hide and show with it.
    ShopPageButton::Add("ToHistory", goldAt, {-190, shopPageTop - shopPageCentre - 40}, GoldToHistoryKey,
                        &UI::ShopController::OnChangeShopTypeToPassbookGold);
    ShopPageButton::Add("ToJewelPass", goldAt, {-40, shopPageTop - shopPageCentre - 40}, GoldToJewelPassKey,
                        &UI::ShopController::OnChangeShopTypeToJewelPass);
    shopPage("PassbookPage", at, PassbookTemplates::BuildHistoryPage);
    shopPage("JewelPassPage", at, JewelPassTemplates::BuildPassPage);

    ShopPageButton::Add("JewelTerms", at, {-140, shopTermsRow}, JewelTermsKey, &UI::ShopController::OnJewelTermsButtonCliked,
                        {260, 44});
    ShopPageButton::Add("TransactionTerms", at, {140, shopTermsRow}, TransactionTermsKey,
                        &UI::ShopController::OnTransactionTermsButtonClicked, {260, 44});
    // The frame shows no close of its own for the shop: its close runs the frame's exit, then the shop's.
    UI::UIButton* close = UI::LabelledButton::Add("CloseButton", at, {0, shopCloseRow}, {220, 56}, shopCloseColor,
                                                  LocalizeUtil::GetString(CloseKey), 24);
    // The click goes through `UIPopupInner` rather than to the controller, so the shop's own close
    // handling is reached by way of the frame.
    const Engine::Ref<UI::UIPopupInner> inner(root.GetComponent<UI::UIPopupInner>());
    close->Clicked.Connect([inner] {
        if (inner) {
            inner->PopupClose();
        }
    });
}

}  // namespace Brevant::Scenes::Shop
