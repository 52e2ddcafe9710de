/*
 * Builds the score reward popup, its two kinds of row and the item lines in code, as templates
 * whose builder functions add components to a root and wire them to fields. Make creates the row
 * templates first and gives them to the view; the high-score row in turn carries the template of
 * its item lines. Positions are offsets from the parent's centre and mostly derive from Width and
 * RowHeight, so changing either constant moves much of the layout. Ranking clicks go to the
 * controller, tab clicks to the view.
 */
#include "scenes/pregame/panel/UIPopupScoreRewardTemplate.h"

#include <string>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/FitToContent.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "scenes/pregame/PopupTemplateParts.h"
#include "scenes/pregame/panel/UIPopupScoreRewardController.h"
#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {
namespace {

using Engine::Color;
using Engine::Vec2;
using T = UIPopupScoreRewardTemplate;

constexpr Color RowColor{0.96f, 0.93f, 0.86f, 1.0f};
// Shared by a row's NowBg bar and its Now mark, so that the two match.
constexpr Color NowColor{0.95f, 0.45f, 0.55f, 1.0f};
constexpr Color GetColor{0.35f, 0.70f, 0.40f, 1.0f};
constexpr Color ItemColor{0.85f, 0.75f, 0.35f, 1.0f};
constexpr Color TextColor{0.30f, 0.22f, 0.18f, 1.0f};
constexpr Color TabColor{0.55f, 0.62f, 0.85f, 1.0f};
// The visible window is four row heights tall; rows beyond that are reached by scrolling.
constexpr float ListHeight = T::RowHeight * 4;

Engine::LayoutRect* rectAt(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size) {
    return PopupTemplateParts::Rect(name, parent, offset, size);
}

Engine::ImageWidget* image(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size,
                           Color color) {
    return PopupTemplateParts::Image(name, parent, offset, size, color);
}

Engine::TextWidget* text(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size,
                         int fontSize) {
    return PopupTemplateParts::Text(name, parent, offset, size, fontSize, TextColor);
}

// The root component sits on the same object as the image it holds as templateImage, so both share
// one rectangle.
UI::UIImageRootObject* picture(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size) {
    auto* shown = image(name, parent, offset, size, ItemColor);
    auto* root = shown->GetSceneObject()->AddComponent<UI::UIImageRootObject>();
    root->templateImage = shown;
    root->isInstantiate = false;
    return root;
}

void rowRoot(Engine::SceneObject& root, float height) {
    // The size is given twice, to the rectangle and as the preferred size that layouts work from;
    // the two have to stay equal. The row is 20 narrower than the popup, which leaves 10 free on
    // each side.
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({T::Width - 20, height});
    root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(T::Width - 20, height);
    root.AddComponent<Engine::ImageWidget>()->SetColor(RowColor);
}

// A scrolled column of rows; its grid is where the rows go.
Engine::Transform* ladder(const std::string& name, Engine::Transform* parent,
                          Engine::Ref<Engine::ScrollArea>& scroll,
                          Engine::Ref<Engine::SceneObject>& section) {
    Engine::LayoutRect* list = rectAt(name, parent, {0, -80}, {T::Width, ListHeight});
    // The section is the whole list object, so switching it off hides the scroll area together
    // with its rows.
    section = list->GetSceneObject();
    auto* area = list->GetSceneObject()->AddComponent<Engine::ScrollArea>();
    area->SetAxes(false, true);
    Engine::LayoutRect* grid =
        rectAt("Grid", list->GetSceneObject()->GetTransform(), {}, {T::Width, ListHeight});
    // Anchors and pivot sit at the top centre, so the grid grows downwards as rows are added. With
    // a centred pivot it would grow both ways and push the first rows out of the window.
    grid->SetAnchorMin({0.5f, 1});
    grid->SetAnchorMax({0.5f, 1});
    grid->SetPivot({0.5f, 1});
    grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    // The width stays as set, while the height follows the rows and replaces the starting
    // ListHeight.
    grid->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::Unconstrained,
                                                                         Engine::FitMode::PreferredSize);
    // The grid is both what the area scrolls and the parent returned for the rows; rows put
    // elsewhere would not move with it.
    area->SetContent(grid);
    scroll = area;
    return grid->GetSceneObject()->GetTransform();
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupScoreRewardTemplate::MakeWeeklyRow() {
    return std::make_shared<Engine::Template>("UIPopupScoreRewardListPrefab", [](Engine::SceneObject& root) {
        rowRoot(root, RowHeight - 10);
        auto* row = root.AddComponent<UIPopupScoreRewardListPrefab>();
        Engine::Transform* at = root.GetTransform();
        // The row's left edge is at -Width / 2 + 10; a bar 12 wide centred at + 16 starts exactly
        // there.
        row->objNowBg =
            image("NowBg", at, {-Width / 2 + 16, 0}, {12, RowHeight - 10}, NowColor)->GetSceneObject();
        row->textScore = text("Score", at, {-Width / 2 + 130, 0}, {200, 40}, 30);
        // Made before the item picture and 6 larger, so it lies behind it and shows a border of 3
        // all round.
        row->imageBg = picture("Bg", at, {0, 0}, {86, 86});
        row->imageItem = picture("Item", at, {0, 0}, {80, 80});
        row->textItemName = text("ItemName", at, {150, 16}, {180, 34}, 22);
        row->imageNumRoot = rectAt("NumRoot", at, {150, -20}, {180, 30})->GetSceneObject();
        // A child of NumRoot, so hiding that root hides the number too.
        row->textItemNum = text("ItemNum", row->imageNumRoot->GetTransform(), {}, {180, 30}, 22);
        row->objGet = image("Get", at, {Width / 2 - 50, 0}, {60, 60}, GetColor)->GetSceneObject();
        row->objNow = image("Now", at, {-Width / 2 + 40, 30}, {30, 30}, NowColor)->GetSceneObject();
    });
}

std::shared_ptr<Engine::Template> UIPopupScoreRewardTemplate::MakeHighScoreItem() {
    return std::make_shared<Engine::Template>(
        "UIPopupScoreRewardListHighScoreItemPrefab", [](Engine::SceneObject& root) {
            // Width - 220 is also the width of the Items column in MakeHighScoreRow; change both
            // together. The offsets below are measured from this narrower line, not from the row.
            Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width - 220, 44});
            root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(Width - 220, 44);
            auto* item = root.AddComponent<UI::UIPopupScoreRewardListHighScoreItemPrefab>();
            Engine::Transform* at = root.GetTransform();
            item->imageItem = picture("Item", at, {-(Width - 220) / 2 + 24, 0}, {40, 40});
            // Has the same centre as the item picture, so a card put here appears in the picture's
            // place.
            item->transCard =
                rectAt("Card", at, {-(Width - 220) / 2 + 24, 0}, {34, 44})->GetSceneObject()->GetTransform();
            item->textItemName = text("ItemName", at, {0, 0}, {220, 40}, 22);
            item->textItemNum = text("ItemNum", at, {(Width - 220) / 2 - 50, 0}, {90, 40}, 22);
        });
}

std::shared_ptr<Engine::Template> UIPopupScoreRewardTemplate::MakeHighScoreRow() {
    // Made once and captured, so the rows share one item template instead of each building its
    // own.
    const auto itemTemplate = MakeHighScoreItem();
    return std::make_shared<Engine::Template>(
        "UIPopupScoreRewardListHighScorePrefab", [itemTemplate](Engine::SceneObject& root) {
            rowRoot(root, RowHeight - 10);
            auto* row = root.AddComponent<UIPopupScoreRewardListHighScorePrefab>();
            Engine::Transform* at = root.GetTransform();
            row->objNowBg =
                image("NowBg", at, {-Width / 2 + 16, 0}, {12, RowHeight - 10}, NowColor)->GetSceneObject();
            row->objNow = image("Now", at, {-Width / 2 + 40, 30}, {30, 30}, NowColor)->GetSceneObject();
            row->textScore = text("Score", at, {-Width / 2 + 120, 0}, {170, 40}, 30);
            // Centred at 90, the column ends at Width / 2 - 20, which is 10 inside the row's right
            // edge; its height leaves 2 free above and below. Unlike the scrolled grids it has no
            // FitToContent, so it does not grow with its lines.
            Engine::LayoutRect* items = rectAt("Items", at, {90, 0}, {Width - 220, RowHeight - 14});
            items->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
            row->transItemGrid = items->GetSceneObject()->GetTransform();
            row->objItemPrefab = itemTemplate;
        });
}

std::shared_ptr<Engine::Template> UIPopupScoreRewardTemplate::Make() {
    const auto weeklyRow = MakeWeeklyRow();
    const auto highScoreRow = MakeHighScoreRow();
    return std::make_shared<Engine::Template>("UIPopupScoreReward", [weeklyRow, highScoreRow](
                                                                        Engine::SceneObject& root) {
        // The list is shifted 80 down from the centre, so of the extra 240 there are 200 above it
        // for scores and tabs and 40 below.
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, 240 + ListHeight});
        auto* inner = root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupScoreRewardView>();
        auto* controller = root.AddComponent<UIPopupScoreRewardController>();
        // View, controller and inner popup sit on the same root; the controller reaches the other
        // two only through these fields.
        controller->view = view;
        controller->popupInner = inner;
        Engine::Transform* top = root.GetTransform();
        // The popup's top edge is at ListHeight / 2 + 120, so head lies 40 below it. The score
        // lines, ranking button and tabs are all placed from head and keep their distance to the
        // list when its height changes.
        const float head = ListHeight / 2 + 80;
        view->textHighScore = text("HighScore", top, {-Width / 4, head + 30}, {280, 40}, 28);
        view->textTotalScore = text("TotalScore", top, {Width / 4, head + 30}, {280, 40}, 28);
        view->textScoreTimeLimit = text("TimeLimit", top, {-Width / 4, head - 20}, {280, 34}, 22);
        view->objRankingButton =
            image("RankingButton", top, {Width / 2 - 80, head - 20}, {140, 44}, TabColor)->GetSceneObject();
        // The click holds a Ref instead of the raw pointer, so it does nothing once the controller
        // is gone.
        const Engine::Ref<UIPopupScoreRewardController> owner(controller);
        view->objRankingButton->AddComponent<UI::UIButton>()->Clicked.Connect([owner] {
            if (owner) {
                owner->OnClickRankng();
            }
        });
        Engine::LayoutRect* tabs = rectAt("Tab", top, {0, head - 70}, {Width, 44});
        view->objTab = tabs->GetSceneObject();
        const Engine::Ref<UIPopupScoreRewardView> shown(view);
        // One pass for each tab: false makes the weekly tab on the left, true the high-score tab
        // on the right. Each is Width / 2 - 20 wide, which leaves a gap of 20 in the middle.
        for (const bool highScore : {false, true}) {
            auto* tab =
                image(highScore ? "TabHighScore" : "TabWeekly", tabs->GetSceneObject()->GetTransform(),
                      {highScore ? Width / 4 : -Width / 4, 0}, {Width / 2 - 20, 40}, TabColor);
            tab->GetSceneObject()->AddComponent<UI::UIButton>()->Clicked.Connect([shown, highScore] {
                if (shown) {
                    shown->SetActiveHiscore(highScore);
                }
            });
        }
        // Both lists take the same rectangle and neither is hidden here, so which one shows is
        // left to the view through objScore and objHighScore.
        view->transGrid = ladder("Weekly", top, view->scrollRect, view->objScore);
        // Only the template is handed over; no row is made here, so both grids start empty.
        view->objListPrefab = weeklyRow;
        view->transGridHighScore =
            ladder("HighScoreList", top, view->scrollRectHighScore, view->objHighScore);
        view->objListPrefabHighScore = highScoreRow;
        // Made after the lists, so it is drawn over them, and it starts switched off.
        view->objGetEffect = image("GetEffect", top, {0, 0}, {Width, 20}, GetColor)->GetSceneObject();
        view->objGetEffect->SetActive(false);
    });
}

}  // namespace Brevant::App::PreGame
