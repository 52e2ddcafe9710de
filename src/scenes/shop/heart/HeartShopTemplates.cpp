/*
 * Builds the heart shop popup, its offer row and the exchange confirmation from widgets in code.
 * BuildShop sets up the view, the controller, the campaign header and a recycling list whose rows
 * come from Row(), and registers the confirmation's template from Set() on the same root.
 * BuildConfirmation is the builder inside that template and lays out the dialog with its own view
 * and controller. The builders store the widgets that change later in the fields of the view or
 * row, and clicks return to the row or the confirmation's controller through a Ref. Positions are
 * offsets from the parent's centre.
 */
#include "scenes/shop/heart/HeartShopTemplates.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/shop/heart/HeartShopView.h"
#include "scenes/shop/heart/ScrollListItemHeartShop.h"
#include "scenes/shop/heart/UIPopupHeartShopConfirmController.h"
#include "scenes/shop/shared/HeartShopController.h"
#include "ui/common/ItemIconTemplate.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/ItemIcon.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::HeartShop {
namespace {

using P = UI::PopupTemplateParts;
using T = HeartShopTemplates;
using Localizer::LocalizeUtil;

// Four offers in view; the pool holds one more for a longer list's scrolling.
constexpr float ListHeight = T::RowHeight * 4.0f;
constexpr float HeaderHeight = 70.0f;
constexpr Engine::Color CampaignColor{0.95f, 0.45f, 0.55f, 1.0f};
constexpr Engine::Color ExchangeColor{0.35f, 0.70f, 0.40f, 1.0f};
constexpr Engine::Color LinkColor{0.55f, 0.62f, 0.85f, 1.0f};

// Without a text the label starts empty, which suits the ones filled in later. It takes no
// touches, so it cannot cover a button.
Engine::TextWidget* label(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size, int fontSize,
                          const std::string& text = {}) {
    Engine::TextWidget* shown = P::Text(name, at, offset, size, fontSize);
    shown->SetText(text);
    shown->SetHitTarget(false);
    return shown;
}

Engine::TextWidget* amount(const char* name, Engine::Transform* at, Engine::Vec2 offset) {
    Engine::TextWidget* shown = label(name, at, offset, {150.0f, 44.0f}, 28);
    // Style() is copied, changed and set again, because a change to the local copy alone would not
    // reach the widget. Right alignment keeps the digits of amounts placed under each other in
    // line.
    Engine::TextStyle style = shown->Style();
    style.alignment = Engine::TextAlignment::MiddleRight;
    shown->SetStyle(style);
    return shown;
}

// Both popups share the width and differ in height: the shop's follows from its header and list,
// the confirmation's is a fixed 440.
void frameContents(Engine::SceneObject& root, float height) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({T::Width, height});
    root.AddComponent<UI::UIPopupInner>();
}

// One kind of jewel: its name, and now → after.
Engine::SceneObject* jewelArea(const char* name, const char* key, Engine::Transform* at, float y,
                               Engine::Ref<Engine::TextWidget>& prev, Engine::Ref<Engine::TextWidget>& next) {
    Engine::SceneObject* area = P::Rect(name, at, {0.0f, y}, {T::Width, 50.0f})->GetSceneObject();
    Engine::Transform* in = area->GetTransform();
    label("Label", in, {-170.0f, 0.0f}, {220.0f, 44.0f}, 24, LocalizeUtil::GetString(key));
    // The two amounts go out through the reference parameters straight into the view's fields,
    // while the returned area lets the view show or hide this kind of jewel as a whole.
    prev = amount("Prev", in, {20.0f, 0.0f});
    P::Centred(label("Arrow", in, {125.0f, 0.0f}, {40.0f, 44.0f}, 24, "→"));
    next = amount("Next", in, {210.0f, 0.0f});
    return area;
}

void rowOf(Engine::SceneObject& root) {
    // The row is 20 narrower than the popup and 10 lower than RowHeight, which leaves a margin at
    // the sides and a gap between rows.
    UI::RecyclingListTemplate::RowRoot(root, {T::Width - 20.0f, T::RowHeight - 10.0f});
    root.AddComponent<Engine::ImageWidget>()->SetColor(P::RowColor);
    auto* row = root.AddComponent<ScrollListItemHeartShop>();
    Engine::Transform* at = root.GetTransform();
    const float left = -(T::Width - 20.0f) / 2;
    P::Image("IconGround", at, {left + 70.0f, 0.0f}, {100.0f, 100.0f}, P::ItemColor);
    Engine::SceneObject* icon = P::Rect("Thumbnail", at, {left + 70.0f, 0.0f}, {100.0f, 100.0f})->GetSceneObject();
    // Build has to run before the next line, which looks up the ItemIcon it puts on this object.
    UI::ItemIconTemplate::Build(*icon);
    row->thumbnail = icon->GetComponent<UI::ItemIcon>();
    row->title = label("Title", at, {left + 280.0f, 22.0f}, {300.0f, 44.0f}, 26,
                       LocalizeUtil::GetString("PrefabHeartShop_0001"));
    label("PriceLabel", at, {left + 200.0f, -28.0f}, {140.0f, 40.0f}, 22, LocalizeUtil::GetString("PrefabHeartShop_0003"));
    row->priceText = label("Price", at, {left + 330.0f, -28.0f}, {120.0f, 40.0f}, 26);
    Engine::ImageWidget* badge = P::Image("Campaigning", at, {left + 40.0f, 38.0f}, {84.0f, 28.0f}, CampaignColor);
    P::Centred(label("Label", badge->GetTransform(), {}, {84.0f, 28.0f}, 16, LocalizeUtil::GetString("PrefabHeartShop_0002")));
    row->campaigning = badge->GetSceneObject();
    // Hidden by default, so an offer shows the badge only once filling the row finds a campaign
    // for it.
    row->campaigning->SetActive(false);
    // -left is the row's right edge; the centre lies 85 inside it, so the 140 wide button ends 15
    // short of the edge.
    UI::UIButton* exchange = UI::LabelledButton::Add("Exchange", at, {-left - 85.0f, 0.0f}, {140.0f, 70.0f},
                                                     ExchangeColor, LocalizeUtil::GetString("PrefabHeartShop_0004"), 24);
    row->exchangeButton = exchange;
    // The Ref is tested in both handlers, so a click or notification after the row has gone is
    // ignored.
    const Engine::Ref<ScrollListItemHeartShop> self(row);
    exchange->Clicked.Connect([self] {
        if (self) {
            self->OnExchangeClicked();
        }
    });
    // The list reports here which offer the row now stands for, and the row fills itself in
    // answer.
    row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
        if (self) {
            self->OnChangeNumber(number);
        }
    });
}

}  // namespace

void HeartShopTemplates::BuildShop(Engine::SceneObject& root) {
    // The extra 20 is the space left under the list.
    frameContents(root, HeaderHeight + ListHeight + 20.0f);
    auto* view = root.AddComponent<HeartShopView>();
    root.AddComponent<UI::HeartShopController>()->view = view;
    // The confirmation opens only from the shop, so its directory lives with the shop.
    auto* confirmations = root.AddComponent<Core::PellamMC::MCSceneAssets>();
    // The directory's name and the template's name in Set() together identify the confirmation, so
    // both must agree with what the opening code asks for.
    confirmations->DirectoryName = Directory;
    confirmations->Assets = Set();
    Engine::Transform* at = root.GetTransform();
    // The popup's upper edge, measured from its centre; the header and the list are placed
    // downwards from it.
    const float top = (HeaderHeight + ListHeight + 20.0f) / 2;
    Engine::ImageWidget* header =
        P::Image("CampaignHeader", at, {0.0f, top - HeaderHeight / 2}, {Width - 20.0f, HeaderHeight - 10.0f}, CampaignColor);
    Engine::Transform* in = header->GetTransform();
    label("Title", in, {-165.0f, 0.0f}, {230.0f, 50.0f}, 22, LocalizeUtil::GetString("PrefabHeartShop_0005"));
    view->CampaignText = label("Window", in, {110.0f, 0.0f}, {350.0f, 50.0f}, 19);
    view->campaigningHeader = header->GetSceneObject();
    // The title and the campaign text are children of the header and disappear with it. The list's
    // position does not depend on it, so the header's space stays reserved.
    view->campaigningHeader->SetActive(false);
    // The list begins right under the header's 70 and ends 20 above the popup's lower edge.
    view->commonUIList = UI::RecyclingListTemplate::List(at, {0.0f, top - HeaderHeight - ListHeight / 2},
                                                         {Width, ListHeight}, Row(), VisibleRows);
}

// Each call makes a new template around rowOf, which code outside this unnamed namespace can reach
// only through here.
std::shared_ptr<Engine::Template> HeartShopTemplates::Row() {
    return std::make_shared<Engine::Template>("ScrollListItemHeartShop", rowOf);
}

void HeartShopTemplates::BuildConfirmation(Engine::SceneObject& root) {
    frameContents(root, 440.0f);
    auto* view = root.AddComponent<UIPopupHeartShopConfirmView>();
    auto* confirm = root.AddComponent<UIPopupHeartShopConfirmController>();
    // The controller gets its view here; the amounts below are then stored in that same view.
    confirm->view = view;
    Engine::Transform* at = root.GetTransform();
    P::Centred(label("Question", at, {0.0f, 185.0f}, {Width - 40.0f, 50.0f}, 26, LocalizeUtil::GetString("PrefabHeartShop_0006")));
    label("RequireLabel", at, {-150.0f, 125.0f}, {220.0f, 44.0f}, 26, LocalizeUtil::GetString("PrefabHeartShop_0007"));
    // The required amount and the pocket money are both centred at 190 with a width of 150, so
    // their right edges meet at 265.
    view->requireText = amount("Require", at, {190.0f, 125.0f});
    label("PocketLabel", at, {-150.0f, 70.0f}, {220.0f, 44.0f}, 26, LocalizeUtil::GetString("PrefabHeartShop_0008"));
    view->pocketMoneyText = amount("PocketMoney", at, {190.0f, 70.0f});
    // The areas are 50 high and 60 apart, one for free and one for charged jewels, each with its
    // own root and its own pair of amounts.
    view->freeRoot = jewelArea("Free", "PrefabHeartShop_0009", at, 0.0f, view->prevFreeText, view->nextFreeText);
    view->chargeRoot =
        jewelArea("Charge", "PrefabHeartShop_0010", at, -60.0f, view->prevChargeText, view->nextChargeText);
    const Engine::Ref<UIPopupHeartShopConfirmController> self(confirm);
    // The two link buttons are 280 wide and centred at -150 and 150, which leaves 20 between them.
    UI::UIButton* history = UI::LabelledButton::Add("GoldHistory", at, {-150.0f, -160.0f}, {280.0f, 70.0f}, LinkColor,
                                                    LocalizeUtil::GetString("PrefabHeartShop_0011"), 20);
    history->Clicked.Connect([self] {
        if (self) {
            self->OnGoldHistoryButtonCliked();
        }
    });
    UI::UIButton* terms = UI::LabelledButton::Add("TransactionTerms", at, {150.0f, -160.0f}, {280.0f, 70.0f}, LinkColor,
                                                  LocalizeUtil::GetString("PrefabHeartShop_0012"), 20);
    terms->Clicked.Connect([self] {
        if (self) {
            self->OnTransactionTermsButtonClicked();
        }
    });
}

// What BuildShop registers for the shop. The template only refers to BuildConfirmation, so listing
// it here does not build the dialog.
std::vector<std::shared_ptr<Engine::Asset>> HeartShopTemplates::Set() {
    return {std::make_shared<Engine::Template>(ConfirmationName, BuildConfirmation)};
}

}  // namespace Brevant::Scenes::HeartShop
