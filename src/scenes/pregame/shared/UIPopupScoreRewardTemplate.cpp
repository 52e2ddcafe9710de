/*
 * Builds the popup's object tree in code and wires it up. Make prepares the two row templates
 * first and hands them to the view, which later makes its rows from them; the high-score row in
 * turn carries the template of its items. Inside the popup's builder the view, controller and
 * popup frame sit on one root, and the widgets are stored in the view's fields as they are made.
 * Button clicks go to the controller for the ranking and straight to the view for the tabs.
 */
#include "scenes/pregame/shared/UIPopupScoreRewardTemplate.h"

#include <string>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/FitToContent.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "scenes/pregame/shared/UIPopupScoreRewardController.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {
namespace {

using Engine::Color;
using Engine::Vec2;
using T = UIPopupScoreRewardTemplate;

using P = UI::PopupTemplateParts;

constexpr Color TabColor{0.55f, 0.62f, 0.85f, 1.0f};
// Four rows of 110 give 440. The view's shown-row counts also default to 4 and feed its scroll
// position, so a change here needs the same change there.
constexpr float ListHeight = T::RowHeight * 4;

// The size is given twice, as the rect's own size and as the preferred size for a layout that
// arranges the row. Both are 600 wide, 20 less than the popup.
void rowRoot(Engine::SceneObject& root, float height) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({T::Width - 20, height});
    root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(T::Width - 20, height);
    root.AddComponent<Engine::ImageWidget>()->SetColor(P::RowColor);
}

// A scrolled column of rows; its grid is where the rows go.
Engine::Transform* ladder(const std::string& name, Engine::Transform* parent,
                          Engine::Ref<Engine::ScrollArea>& scroll,
                          Engine::Ref<Engine::SceneObject>& section) {
    Engine::LayoutRect* list = P::Rect(name, parent, {0, -80}, {T::Width, ListHeight});
    // The whole list object is handed back as the section, so switching it off hides the scroll
    // area and its rows together.
    section = list->GetSceneObject();
    auto* area = list->GetSceneObject()->AddComponent<Engine::ScrollArea>();
    area->SetAxes(false, true);
    Engine::LayoutRect* grid =
        P::Rect("Grid", list->GetSceneObject()->GetTransform(), {}, {T::Width, ListHeight});
    // Anchors and pivot sit at the top centre, so the grid grows downward as rows are added and
    // its first row stays at the top edge.
    grid->SetAnchorMin({0.5f, 1});
    grid->SetAnchorMax({0.5f, 1});
    grid->SetPivot({0.5f, 1});
    grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    // The height follows the rows while the width stays as set. Without this the grid would keep
    // the list's own 440 and longer ladders would have nothing to scroll.
    grid->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::Unconstrained,
                                                                         Engine::FitMode::PreferredSize);
    area->SetContent(grid);
    scroll = area;
    return grid->GetSceneObject()->GetTransform();
}

}  // namespace

// Places the parts by offsets from the row's middle: with a width of 620, -Width / 2 + 16 is -294,
// close to the left edge. Each part is stored in the row component's field, which is where SetUI
// looks for it.
std::shared_ptr<Engine::Template> UIPopupScoreRewardTemplate::MakeWeeklyRow() {
    return std::make_shared<Engine::Template>("UIPopupScoreRewardListPrefab", [](Engine::SceneObject& root) {
        rowRoot(root, RowHeight - 10);
        auto* row = root.AddComponent<UIPopupScoreRewardListPrefab>();
        Engine::Transform* at = root.GetTransform();
        row->objNowBg =
            P::Image("NowBg", at, {-Width / 2 + 16, 0}, {12, RowHeight - 10}, P::NowColor)->GetSceneObject();
        row->textScore = P::Text("Score", at, {-Width / 2 + 130, 0}, {200, 40}, 30);
        // Background and item share one centre; 86 against 80 leaves a rim of 3 on each side.
        row->imageBg = P::Picture("Bg", at, {0, 0}, {86, 86});
        row->imageItem = P::Picture("Item", at, {0, 0}, {80, 80});
        row->textItemName = P::Text("ItemName", at, {150, 16}, {180, 34}, 22);
        // The count text is a child of this root, so hiding the root through HideItemNum hides the
        // count too.
        row->imageNumRoot = P::Rect("NumRoot", at, {150, -20}, {180, 30})->GetSceneObject();
        row->textItemNum = P::Text("ItemNum", row->imageNumRoot->GetTransform(), {}, {180, 30}, 22);
        row->objGet = P::Image("Get", at, {Width / 2 - 50, 0}, {60, 60}, P::GetColor)->GetSceneObject();
        row->objNow = P::Image("Now", at, {-Width / 2 + 40, 30}, {30, 30}, P::NowColor)->GetSceneObject();
    });
}

// An item row is 400 wide, 620 less 220, the same width as the Items column that receives it in
// the high-score row.
std::shared_ptr<Engine::Template> UIPopupScoreRewardTemplate::MakeHighScoreItem() {
    return std::make_shared<Engine::Template>(
        "UIPopupScoreRewardListHighScoreItemPrefab", [](Engine::SceneObject& root) {
            Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width - 220, 44});
            root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(Width - 220, 44);
            auto* item = root.AddComponent<UI::UIPopupScoreRewardListHighScoreItemPrefab>();
            Engine::Transform* at = root.GetTransform();
            // The picture and the card slot share one spot, -400 / 2 + 24 = -176 from the middle.
            item->imageItem = P::Picture("Item", at, {-(Width - 220) / 2 + 24, 0}, {40, 40});
            item->transCard =
                P::Rect("Card", at, {-(Width - 220) / 2 + 24, 0}, {34, 44})->GetSceneObject()->GetTransform();
            item->textItemName = P::Text("ItemName", at, {0, 0}, {220, 40}, 22);
            item->textItemNum = P::Text("ItemNum", at, {(Width - 220) / 2 - 50, 0}, {90, 40}, 22);
        });
}

std::shared_ptr<Engine::Template> UIPopupScoreRewardTemplate::MakeHighScoreRow() {
    // Made once and captured by the builder, so the rows share one item template and it lives at
    // least as long as the row template does.
    const auto itemTemplate = MakeHighScoreItem();
    return std::make_shared<Engine::Template>(
        "UIPopupScoreRewardListHighScorePrefab", [itemTemplate](Engine::SceneObject& root) {
            rowRoot(root, RowHeight - 10);
            auto* row = root.AddComponent<UIPopupScoreRewardListHighScorePrefab>();
            Engine::Transform* at = root.GetTransform();
            row->objNowBg = P::Image("NowBg", at, {-Width / 2 + 16, 0}, {12, RowHeight - 10}, P::NowColor)
                                ->GetSceneObject();
            row->objNow = P::Image("Now", at, {-Width / 2 + 40, 30}, {30, 30}, P::NowColor)->GetSceneObject();
            row->textScore = P::Text("Score", at, {-Width / 2 + 120, 0}, {170, 40}, 30);
            // The column is 96 high, which holds two item rows of 44 before any spacing.
            Engine::LayoutRect* items = P::Rect("Items", at, {90, 0}, {Width - 220, RowHeight - 14});
            items->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
            row->transItemGrid = items->GetSceneObject()->GetTransform();
            row->objItemPrefab = itemTemplate;
        });
}

std::shared_ptr<Engine::Template> UIPopupScoreRewardTemplate::Make() {
    // Both row templates are made outside the builder, which keeps them alive through its
    // captures.
    const auto weeklyRow = MakeWeeklyRow();
    const auto highScoreRow = MakeHighScoreRow();
    return std::make_shared<Engine::Template>("UIPopupScoreReward", [weeklyRow, highScoreRow](
                                                                        Engine::SceneObject& root) {
        // 240 for the head and margins plus 440 for the list gives a height of 680.
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, 240 + ListHeight});
        auto* inner = root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupScoreRewardView>();
        auto* controller = root.AddComponent<UIPopupScoreRewardController>();
        controller->view = view;
        controller->popupInner = inner;
        Engine::Transform* top = root.GetTransform();
        // 440 / 2 + 80 = 300. The scores then sit at 330, the time limit and ranking button at 280
        // and the tabs at 230, all above the lists, whose top edge is at -80 + 220 = 140.
        const float head = ListHeight / 2 + 80;
        view->textHighScore = P::Text("HighScore", top, {-Width / 4, head + 30}, {280, 40}, 28);
        view->textTotalScore = P::Text("TotalScore", top, {Width / 4, head + 30}, {280, 40}, 28);
        view->textScoreTimeLimit = P::Text("TimeLimit", top, {-Width / 4, head - 20}, {280, 34}, 22);
        view->objRankingButton =
            P::Image("RankingButton", top, {Width / 2 - 80, head - 20}, {140, 44}, TabColor)
                ->GetSceneObject();
        // The click handler keeps a Ref and tests it, so a click that comes after the controller
        // is gone does nothing.
        const Engine::Ref<UIPopupScoreRewardController> owner(controller);
        view->objRankingButton->AddComponent<UI::UIButton>()->Clicked.Connect([owner] {
            if (owner) {
                owner->OnClickRankng();
            }
        });
        Engine::LayoutRect* tabs = P::Rect("Tab", top, {0, head - 70}, {Width, 44});
        view->objTab = tabs->GetSceneObject();
        const Engine::Ref<UIPopupScoreRewardView> shown(view);
        // The first pass makes the weekly tab at -155 and the second the high-score tab at 155,
        // each 290 wide. The flag is captured by value, so each button keeps its own argument for
        // SetActiveHiscore.
        for (const bool highScore : {false, true}) {
            auto* tab =
                P::Image(highScore ? "TabHighScore" : "TabWeekly", tabs->GetSceneObject()->GetTransform(),
                         {highScore ? Width / 4 : -Width / 4, 0}, {Width / 2 - 20, 40}, TabColor);
            tab->GetSceneObject()->AddComponent<UI::UIButton>()->Clicked.Connect([shown, highScore] {
                if (shown) {
                    shown->SetActiveHiscore(highScore);
                }
            });
        }
        // ladder also fills the scroll and section fields passed to it. Both ladders are laid at
        // the same place, and SetActiveHiscore chooses between them.
        view->transGrid = ladder("Weekly", top, view->scrollRect, view->objScore);
        view->objListPrefab = weeklyRow;
        view->transGridHighScore =
            ladder("HighScoreList", top, view->scrollRectHighScore, view->objHighScore);
        view->objListPrefabHighScore = highScoreRow;
        view->objGetEffect = P::Image("GetEffect", top, {0, 0}, {Width, 20}, P::GetColor)->GetSceneObject();
        // Starts hidden, until SetActiveGetEffect turns it on.
        view->objGetEffect->SetActive(false);
    });
}

}  // namespace Brevant::App::PreGame
