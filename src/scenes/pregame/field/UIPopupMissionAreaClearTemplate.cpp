/*
 * Builds the popup's object tree in code. Make creates the row template once and captures it in
 * the builder of the contents, which places the banner, scroll area and grid and wires them into
 * the view; the view later instantiates the rows under the grid. The controller's view must be set
 * here, as UIPopupMissionAreaClearController::Open gives up on contents without one.
 */
#include "scenes/pregame/field/UIPopupMissionAreaClearTemplate.h"

#include <string>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/FitToContent.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "ui/common/PopupTemplateParts.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearController.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearListPrefab.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearView.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::App::PreGame {
namespace {

using Engine::Color;
using Engine::Vec2;

using P = UI::PopupTemplateParts;

// 110 * 4 = 440, four rows in view. The view's showInListObjCount is 4 as well and feeds the
// scroll position, so the two must change together.
constexpr float ListHeight = UIPopupMissionAreaClearTemplate::RowHeight * 4;

}  // namespace

std::shared_ptr<Engine::Template> UIPopupMissionAreaClearTemplate::MakeRow() {
    return std::make_shared<Engine::Template>("UIPopupMissionAreaClearListPrefab", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width - 20, RowHeight - 10});
        // A row is 600 by 100, 10 less in height than RowHeight. The preferred size repeats the
        // rect's size for the grid, whose fitter takes its height from preferred sizes.
        root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(Width - 20, RowHeight - 10);
        root.AddComponent<Engine::ImageWidget>()->SetColor(P::RowColor);
        auto* row = root.AddComponent<UIPopupMissionAreaClearListPrefab>();
        Engine::Transform* at = root.GetTransform();
        row->imageNow = P::Image("Now", at, {-Width / 2 + 16, 0}, {12, RowHeight - 10}, P::NowColor);
        row->textArea = P::Text("Area", at, {-Width / 2 + 70, 18}, {80, 40}, 34);
        row->textAreaSpan = P::Text("Span", at, {-Width / 2 + 150, -24}, {260, 30}, 20);
        // The picture and the card share one spot, because showReward switches on at most one of
        // them.
        row->imageItem = P::Picture("Item", at, {-20, 0}, {80, 80});
        row->transCard = P::Rect("Card", at, {-20, 0}, {70, 90})->GetSceneObject()->GetTransform();
        row->textItemName = P::Text("ItemName", at, {110, 16}, {160, 34}, 22);
        row->textItemNum = P::Text("ItemNum", at, {110, -20}, {160, 30}, 22);
        row->imageGet = P::Image("Get", at, {Width / 2 - 60, 0}, {70, 70}, P::GetColor);
    });
}

std::shared_ptr<Engine::Template> UIPopupMissionAreaClearTemplate::Make() {
    const auto rowTemplate = MakeRow();
    return std::make_shared<Engine::Template>("UIPopupMissionAreaReward", [rowTemplate](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, 180 + ListHeight});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupMissionAreaClearView>();
        auto* controller = root.AddComponent<UIPopupMissionAreaClearController>();
        controller->view = view;
        Engine::Transform* top = root.GetTransform();
        auto* banner = P::Image("Banner", top, {0, ListHeight / 2 + 30}, {Width - 20, 140}, P::NowColor);
        view->imageBanner = banner->GetSceneObject()->AddComponent<UI::UIImageRootObject>();
        view->imageBanner->templateImage = banner;
        view->imageBanner->isInstantiate = false;
        Engine::LayoutRect* list = P::Rect("List", top, {0, -60}, {Width, ListHeight});
        auto* scroll = list->GetSceneObject()->AddComponent<Engine::ScrollArea>();
        scroll->SetAxes(false, true);
        Engine::LayoutRect* grid = P::Rect("Grid", list->GetSceneObject()->GetTransform(), {}, {Width, ListHeight});
        // Anchors and pivot sit at the middle of the top edge, so the grid grows downwards from
        // the top of the list as rows are added; with a centred pivot it would grow both ways.
        grid->SetAnchorMin({0.5f, 1});
        grid->SetAnchorMax({0.5f, 1});
        grid->SetPivot({0.5f, 1});
        grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
        // The width stays at 620 while the height follows the rows, which gives the scroll area
        // its range.
        grid->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::Unconstrained,
                                                                            Engine::FitMode::PreferredSize);
        scroll->SetContent(grid);
        view->scrollRect = scroll;
        view->transGrid = grid->GetSceneObject()->GetTransform();
        view->objListPrefab = rowTemplate;
    });
}

}  // namespace Brevant::App::PreGame
