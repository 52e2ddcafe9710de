/*
 * Builds the jewel product page and its row from widgets in code and ties them to the components
 * that drive them. BuildProductPage puts the view and the controller on the root, lays the list
 * and the empty-state text over the same area, and gives the list the template from Row(). That
 * template carries buildGoldRow, which stores a row's widgets in the fields of its
 * ScrollListItemGold and connects the buy button and the number notification to it. Parts that
 * depend on the product start hidden and wait for the row to be filled.
 */
#include "scenes/shop/gold/GoldTemplates.h"

#include "engine/scene/LayoutRect.h"
#include "engine/ui/ClipRect.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/age/ShopAgeTemplates.h"
#include "scenes/shop/gold/GoldController.h"
#include "scenes/shop/gold/GoldView.h"
#include "scenes/shop/gold/ScrollListItemGold.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Shop {
namespace {

using P = UI::PopupTemplateParts;
using Localizer::LocalizeUtil;
using GT = GoldTemplates;

constexpr float PageWidth = 560.0f;
constexpr float GoldPageHeight = 660.0f;
constexpr float GoldListHeight = 540.0f;
constexpr Engine::Color GoldBuyColor{0.35f, 0.65f, 0.90f, 1.0f};
constexpr Engine::Color GoldCampaignColor{0.90f, 0.30f, 0.35f, 1.0f};
constexpr Engine::Color GoldIncreaseColor{0.95f, 0.60f, 0.20f, 1.0f};
constexpr Engine::Color GoldExtraColor{0.55f, 0.40f, 0.80f, 1.0f};
constexpr Engine::Color GoldWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Texts lie over the row's ground and its controls, so they are taken out of hit testing and a
// touch is not caught by them.
Engine::TextWidget* rowText(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size, int fontSize) {
    Engine::TextWidget* made = P::Text(name, at, offset, size, fontSize);
    made->SetHitTarget(false);
    return made;
}

// A small coloured label with its word, hidden until the product earns it.
Engine::SceneObject* rowBadge(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Color color,
                           const std::string& word) {
    Engine::ImageWidget* ground = P::Image(name, at, offset, {64.0f, 28.0f}, color);
    ground->SetHitTarget(false);
    Engine::TextWidget* label = P::Centred(rowText("Label", ground->GetTransform(), {}, {64.0f, 28.0f}, 18));
    label->SetText(word);
    Engine::TextStyle style = label->Style();
    style.color = GoldWhite;
    label->SetStyle(style);
    // The label is a child of the ground, so switching this one object hides or shows the word
    // with its colour.
    ground->GetSceneObject()->SetActive(false);
    return ground->GetSceneObject();
}

void buildGoldRow(Engine::SceneObject& root) {
    UI::RecyclingListTemplate::RowRoot(root, {GT::RowWidth, GT::RowHeight});
    Engine::Transform* at = root.GetTransform();
    // The ground is 120 high in a row of 130, which leaves a gap of 10 between neighbouring rows.
    const float inner = GT::RowHeight - 10.0f;
    P::Image("Ground", at, {0, 0}, {GT::RowWidth, inner}, P::RowColor)->SetHitTarget(false);
    auto* row = root.AddComponent<ScrollListItemGold>();
    // Offsets run from the row's centre, so the left edge is -265: the picture is centred at -205
    // and covers -250 to -160, and the name starts at -140.
    const float left = -GT::RowWidth / 2;
    row->thumbnail = P::Picture("Thumbnail", at, {left + 60, 0}, {90, 90});
    row->thumbnail->templateImage->SetHitTarget(false);
    row->campaigning = P::Image("Campaigning", at, {left + 40, 40}, {64, 28}, GoldCampaignColor);
    row->campaigning->SetHitTarget(false);
    P::Centred(rowText("Label", row->campaigning->GetTransform(), {}, {64, 28}, 18))
        ->SetText(LocalizeUtil::GetString(GT::CampaignKey));
    row->campaigning->GetSceneObject()->SetActive(false);
    row->productName = rowText("ProductName", at, {left + 250, 36}, {250, 34}, 24);
    row->description = rowText("Description", at, {left + 250, -6}, {250, 50}, 17);
    // The purchases left and the time left share the bottom line: 70 wide from -140, then 170 wide
    // from -60. Each is switched on by its own condition.
    row->limited = rowText("Limited", at, {left + 160, -44}, {70, 26}, 17);
    row->limited->GetSceneObject()->SetActive(false);
    row->buyLimit = rowText("BuyLimit", at, {left + 290, -44}, {170, 26}, 17);
    row->buyLimit->GetSceneObject()->SetActive(false);
    // The three badges sit on the same spot, so no more than one may be active at a time;
    // showBadges in the row keeps to that.
    row->objIconIncrease = rowBadge("IconIncrease", at, {left + 40, -40}, GoldIncreaseColor, GT::IncreaseLabel);
    row->objIconExtra = rowBadge("IconExtra", at, {left + 40, -40}, GoldExtraColor, GT::IncreaseExtraLabel);
    row->objIconIncreaseExtra = rowBadge("IconIncreaseExtra", at, {left + 40, -40}, GoldExtraColor, GT::IncreaseExtraLabel);
    row->price = P::Centred(rowText("Price", at, {GT::RowWidth / 2 - 65, 22}, {110, 30}, 22));
    UI::UIButton* buy = UI::LabelledButton::Add("PurchaseButton", at, {GT::RowWidth / 2 - 65, -24}, {110, 44}, GoldBuyColor,
                                                LocalizeUtil::GetString(GT::BuyKey), 20);
    row->purchaseButton = buy->GetSceneObject();
    // Both handlers hold a Ref and test it before use, so a call that comes after the row has gone
    // does nothing.
    const Engine::Ref<ScrollListItemGold> self(row);
    buy->Clicked.Connect([self] {
        if (self) {
            self->ListButtonCallBack();
        }
    });
    // This is how a row gets its content: the list reports the number the row now stands for, and
    // OnChangeNumber passes it on to be filled.
    row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
        if (self) {
            self->OnChangeNumber(number);
        }
    });
}

}  // namespace

std::shared_ptr<Engine::Template> GoldTemplates::Row() {
    return std::make_shared<Engine::Template>("ScrollListItemGold", buildGoldRow);
}

void GoldTemplates::BuildProductPage(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({PageWidth, GoldPageHeight});
    // The view comes before the controller, which is handed it as soon as it is added.
    auto* view = root.AddComponent<GoldView>();
    root.AddComponent<GoldController>()->view = view;
    Engine::Transform* at = root.GetTransform();
    ShopAgeTemplates::AddAgeCheckButton(at, {PageWidth / 2 - 130, GoldPageHeight / 2 - 40});
    // From the page's top at 330, 90 are kept for the age-check button; the list then covers 240
    // down to -300, leaving 30 below it.
    const Engine::Vec2 listAt{0, GoldPageHeight / 2 - 90 - GoldListHeight / 2};
    Engine::SceneObject* normal = P::Rect("ObjNormal", at, listAt, {PageWidth, GoldListHeight})->GetSceneObject();
    view->objNormal = normal;
    // 540 / 130 cuts down to 4 whole rows, and 2 more make 6, enough to cover rows partly scrolled
    // in at both edges.
    view->commonUIList = UI::RecyclingListTemplate::List(normal->GetTransform(), {0, 0}, {PageWidth, GoldListHeight}, Row(),
                                                         static_cast<int>(GoldListHeight / RowHeight) + 2);
    // The rows show only inside the list's area.
    view->commonUIList->GetTransform()->Parent()->GetSceneObject()->AddComponent<Engine::ClipRect>();
    // Placed at the list's own centre, because GoldView::SetActiveNoItem shows either this text or
    // the list.
    Engine::TextWidget* none = P::Centred(rowText("ObjNoItem", at, listAt, {PageWidth - 40, 60}, 26));
    none->SetText(LocalizeUtil::GetString(NoItemKey));
    none->GetSceneObject()->SetActive(false);
    view->objNoItem = none->GetSceneObject();
    // The age-check button goes with the page.
    view->goldObjects = {Engine::Ref<Engine::Transform>(at)};
}

}  // namespace Brevant::Scenes::Shop
