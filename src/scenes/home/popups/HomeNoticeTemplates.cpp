/*
 * Lays out in code the contents of four of Home's notices, each as a builder function paired with
 * a template name. A builder sizes the root, adds the view and its controller, links the two, and
 * then creates the widgets and stores in the view those that it needs to reach later. The links
 * matter: HomeNoticeFrame refuses a copy whose controller or view reference is missing. Set hands
 * the pairs out as templates.
 */
#include "scenes/home/popups/HomeNoticeTemplates.h"

#include "engine/layout/ColumnLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/popups/UIPopupEventRankingRewardController.h"
#include "scenes/home/popups/UIPopupGachaPointChangeController.h"
#include "scenes/home/popups/UIPopupHelperRewardController.h"
#include "scenes/home/popups/UIPopupJewelPassGetController.h"
#include "scenes/pregame/shared/UIPopupScoreRewardTemplate.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/TemplateText.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Home {
namespace {

using Engine::Color;
using Engine::Vec2;
using NoticeP = UI::PopupTemplateParts;
using NoticeT = HomeNoticeTemplates;

// Red, green, blue and opacity, each from 0 to 1. The gold tints the helper notice's coin, the
// other the ranking's rank.
constexpr Color NoticeGoldColor{0.96f, 0.78f, 0.25f, 1.0f};
constexpr Color NoticeRankColor{0.88f, 0.35f, 0.45f, 1.0f};

Engine::TextWidget* noticeText(const char* name, Engine::Transform* at, Vec2 offset, Vec2 size, int fontSize,
                               Color color = NoticeP::TextColor) {
    Engine::TextWidget* text = UI::TemplateText::Add(*NoticeP::Rect(name, at, offset, size)->GetSceneObject(),
                                                     fontSize, Engine::TextAlignment::MiddleCenter, color);
    // The text takes no touches, so it does not block what lies under it.
    text->SetHitTarget(false);
    return text;
}

// The part shared by the four notices: the common width, a height of their own, and the popup's
// inner component on the root.
void noticeContents(Engine::SceneObject& root, float height) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({NoticeT::Width, height});
    root.AddComponent<UI::UIPopupInner>();
}

void rankingNotice(Engine::SceneObject& root) {
    noticeContents(root, 200.0f);
    auto* view = root.AddComponent<UIPopupEventRankingRewardView>();
    auto* popup = root.AddComponent<UIPopupEventRankingRewardController>();
    popup->view = view;
    // The same view is stored twice: view is the controller's general reference, popupView the
    // typed one. UIPopupEventRankingRewardController::Create has popupView checked and writes the
    // rank through it, so leaving it unset would make the notice be refused.
    popup->popupView = view;
    // 560 less 40 leaves the text 520 wide.
    view->ranking =
        noticeText("Ranking", root.GetTransform(), {}, {NoticeT::Width - 40, 120}, 40, NoticeRankColor);
}

// The count of players helped over a gold plate with the gold earned.
void helperNotice(Engine::SceneObject& root) {
    noticeContents(root, 280.0f);
    auto* view = root.AddComponent<UIPpoupHelperRewardView>();
    auto* popup = root.AddComponent<UIPopupHelperRewardController>();
    popup->view = view;
    popup->popupView = view;
    Engine::Transform* at = root.GetTransform();
    view->helperCountText = noticeText("HelperCount", at, {0.0f, 60.0f}, {NoticeT::Width - 40, 110}, 32);
    // The coin, label and value are children of the plate, so their offsets are relative to it and
    // they move along when it is moved.
    Engine::Transform* plate =
        NoticeP::Image("GoldPlate", at, {0.0f, -80.0f}, {380, 80}, NoticeP::RowColor)->GetTransform();
    NoticeP::Image("Coin", plate, {-140.0f, 0.0f}, {56, 56}, NoticeGoldColor)->SetHitTarget(false);
    // The label's wording is fixed, so it is set here and the view keeps no reference to it,
    // unlike the count and the gold value.
    noticeText("GoldLabel", plate, {-50.0f, 0.0f}, {120, 60}, 26)
        ->SetText(Localizer::LocalizeUtil::GetString(NoticeT::GoldKey));
    view->goldValue = noticeText("GoldValue", plate, {90.0f, 0.0f}, {180, 60}, 34);
}

// The jewel's picture with the number granted under it.
void jewelNotice(Engine::SceneObject& root) {
    noticeContents(root, 300.0f);
    auto* view = root.AddComponent<UIPopupJewelPassGetView>();
    // This controller has the one view reference to link, as has the exchange notice's below.
    root.AddComponent<UIPopupJewelPassGetController>()->view = view;
    Engine::Transform* at = root.GetTransform();
    view->imageItem = NoticeP::Picture("Jewel", at, {0.0f, 40.0f}, {160, 160});
    view->textItemNum = noticeText("JewelNum", at, {0.0f, -100.0f}, {NoticeT::Width - 40, 70}, 40);
}

// A column of reward rows, one an item.
void exchangeNotice(Engine::SceneObject& root) {
    noticeContents(root, 260.0f);
    auto* view = root.AddComponent<UIPopupGachaPointChangeView>();
    root.AddComponent<UIPopupGachaPointChangeController>()->view = view;
    Engine::LayoutRect* grid = NoticeP::Rect("ItemGrid", root.GetTransform(), {}, {NoticeT::Width - 80, 220});
    // The column places the rows, so they need no offsets of their own. The grid is 480 wide and
    // 220 high inside contents of 560 by 260.
    grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    view->transItemGrid = grid->GetSceneObject()->GetTransform();
    // The row is borrowed from the score reward popup, so a change to that row's layout shows here
    // too. It is kept as a pattern on the view and not placed in the grid.
    view->objItemPrefab = App::PreGame::UIPopupScoreRewardTemplate::MakeHighScoreItem();
}

}  // namespace

// The ranking's name is the last part of its controller's PrefabPath,
// Home/UIPopupEventRankingReward, without the folder.
std::vector<std::shared_ptr<Engine::Template>> HomeNoticeTemplates::Set() {
    return {std::make_shared<Engine::Template>("UIPopupEventRankingReward", rankingNotice),
            std::make_shared<Engine::Template>("UIPopupHelperMerit", helperNotice),
            std::make_shared<Engine::Template>("UIPopupJewelPassGet", jewelNotice),
            std::make_shared<Engine::Template>("UIPopupGachaPointChange", exchangeNotice)};
}

}  // namespace Brevant::Scenes::Home
