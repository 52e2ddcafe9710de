/*
 * Builds the scene objects of the jewel pass page and of the notice read before a pass order.
 * BuildPassPage puts the view and the controller on the root first, then creates the widgets and
 * stores in the view those that JewelPassView::SetUI later fills or switches. Fixed texts are
 * localized while building, whereas the days-left line and the notice's comment start empty.
 */
#include "scenes/shop/jewelpass/JewelPassTemplates.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/ShopPageButton.h"
#include "scenes/shop/jewelpass/JewelPassController.h"
#include "scenes/shop/jewelpass/JewelPassNoticeController.h"
#include "scenes/shop/jewelpass/JewelPassView.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Shop {
namespace {

using P = UI::PopupTemplateParts;
using Localizer::LocalizeUtil;
using JT = JewelPassTemplates;

constexpr float passPageWidth = 560.0f;
constexpr float passPageHeight = 660.0f;
// Offsets count from the middle of the page, so this row lies at 660 / 2 - 40 = 290, which is 40
// below the upper edge.
constexpr float passTopRow = passPageHeight / 2 - 40;
constexpr float passBlockRow = -70.0f;
constexpr float passBuyRow = -190.0f;
constexpr float passNoticeWidth = 520.0f;
constexpr float passNoticeHeight = 220.0f;
constexpr Engine::Color passBuyColor{0.35f, 0.65f, 0.90f, 1.0f};

Engine::TextWidget* passLine(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size, int fontSize,
                         const std::string& shown) {
    Engine::TextWidget* text = P::Centred(P::Text(name, at, offset, size, fontSize));
    // The lines only show text, so they must not catch taps meant for what lies beneath them.
    text->SetHitTarget(false);
    text->SetText(shown);
    return text;
}

// Both blocks use this, so their buttons share place, size, colour and label and differ only in
// name and handler.
UI::UIButton* passBuyButton(const char* name, Engine::Transform* at, JewelPassController* controller,
                        void (JewelPassController::*handler)()) {
    // The row constants are positions on the page, but the button hangs in a block that already
    // sits at -70. Its own offset is therefore -190 - (-70) = -120.
    UI::UIButton* button =
        UI::LabelledButton::Add(name, at, {0, passBuyRow - passBlockRow}, {220, 56}, passBuyColor, LocalizeUtil::GetString(JT::BuyKey), 24);
    // The handler holds a Ref and tests it, so a click that arrives after the controller is gone
    // does nothing.
    const Engine::Ref<JewelPassController> self(controller);
    button->Clicked.Connect([self, handler] {
        if (self) {
            (self.Get()->*handler)();
        }
    });
    return button;
}

}  // namespace

void JewelPassTemplates::BuildPassPage(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({passPageWidth, passPageHeight});
    auto* view = root.AddComponent<JewelPassView>();
    auto* controller = root.AddComponent<JewelPassController>();
    controller->view = view;
    Engine::Transform* at = root.GetTransform();
    // JewelPassView::SetActive scales these transforms. The root alone is enough, since its
    // children follow its scale.
    view->jewelPassObjects = {Engine::Ref<Engine::Transform>(at)};
    ShopPageButton::Add("ToGold", at, {-190, passTopRow}, ToGoldKey, &UI::ShopController::OnChangeShopTypeToGold);
    ShopPageButton::Add("ToHistory", at, {-40, passTopRow}, ToHistoryKey, &UI::ShopController::OnChangeShopTypeToPassbookJewel);
    view->imageBanner = P::Picture("ImageBanner", at, {0, 120}, {500, 156});
    // The banner shows in its own colours, not in the stand-in colour of an item's picture.
    view->imageBanner->templateImage->SetColor(Engine::Color::White());
    view->imageBanner->templateImage->SetHitTarget(false);

    Engine::SceneObject* open = P::Rect("ObjOpenBlock", at, {0, passBlockRow}, {passPageWidth, 300})->GetSceneObject();
    passLine("Open", open->GetTransform(), {0, 30}, {passPageWidth - 40, 36}, 24, LocalizeUtil::GetString(OpenKey));
    view->textLimit = passLine("TextLimit", open->GetTransform(), {0, -20}, {passPageWidth - 40, 40}, 28, "");
    view->buttonBuy = passBuyButton("ButtonBuy", open->GetTransform(), controller, &JewelPassController::OnClickBuy);
    // Both blocks take the same place, so only one may be active. Until SetUI has run, the page
    // shows the closed one.
    open->SetActive(false);
    view->objOpenBlcok = open;

    Engine::SceneObject* closed = P::Rect("ObjCloseBlock", at, {0, passBlockRow}, {passPageWidth, 300})->GetSceneObject();
    passLine("Closed", closed->GetTransform(), {0, 0}, {passPageWidth - 40, 40}, 24, LocalizeUtil::GetString(ClosedKey));
    // This button is not kept in the view, so SetUI, which disables buttonBuy, leaves it as built.
    passBuyButton("ButtonUnavailable", closed->GetTransform(), controller, &JewelPassController::TundrelPassportIsUnavailable);
    view->objCloseBlcok = closed;
}

void JewelPassTemplates::BuildNotice(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({passNoticeWidth, passNoticeHeight});
    root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<JewelPassNoticeView>();
    root.AddComponent<JewelPassNoticeController>()->view = view;
    view->comment = passLine("Comment", root.GetTransform(), {0, 0}, {passNoticeWidth - 40, passNoticeHeight - 20}, 22, "");
}

}  // namespace Brevant::Scenes::Shop
