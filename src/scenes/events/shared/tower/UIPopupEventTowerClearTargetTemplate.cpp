/*
 * Builds the popup's scene tree in code: Make lays out the frame with its title and grid, Row the
 * line repeated inside it. Both return a template whose lambda does the building on the root it is
 * given. Make connects the controller to the view, and the view to its title, grid and row
 * template, so that the view can later instantiate rows under the grid.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetTemplate.h"

#include "engine/layout/ColumnLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "scenes/events/shared/tower/TowerPopupParts.h"
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetListPrefab.h"
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using P = UI::PopupTemplateParts;
using TargetRowPrefab = UIPopupEventTowerClearTargetListPrefab;
// 600 - 20 gives rows 580 wide, 10 short of the popup's edge on either side.
constexpr float TargetRowWidth = UIPopupEventTowerClearTargetTemplate::Width - 20.0f;
constexpr float TargetRowInner = UIPopupEventTowerClearTargetTemplate::RowHeight - 10.0f;
constexpr Engine::Color TargetStepColor{0.95f, 0.75f, 0.30f, 1.0f};

}  // namespace

std::shared_ptr<Engine::Template> UIPopupEventTowerClearTargetTemplate::Row() {
    return std::make_shared<Engine::Template>("UIPopupEventTowerClearTargetListPrefab", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({TargetRowWidth, TargetRowInner});
        P::Image("Ground", root.GetTransform(), {0, 0}, {TargetRowWidth, TargetRowInner}, P::RowColor);
        auto* row = root.AddComponent<TargetRowPrefab>();
        Engine::Transform* at = root.GetTransform();
        // Offsets count from the row's centre, so left is -290: the step icon sits at -250 and the
        // reward at 170.
        const float left = -TargetRowWidth / 2;
        row->imageEventIcon = P::Image("ImageEventIcon", at, {left + 40, 10}, {50, 50}, TargetStepColor);
        row->textSign = P::Centred(P::Text("TextSign", at, {left + 40, -32}, {80, 30}, 20));
        row->textDescription = P::Text("TextDescription", at, {left + 250, 0}, {320, 80}, 22);
        row->imageItem = P::Picture("ImageItem", at, {left + 460, 8}, {64, 64});
        // The card holder shares the item picture's spot, as a reward shows only one of them.
        row->transCard = TowerPopupParts::CardHolder(at, {left + 460, 8}, 0.4f);
        row->textItemNum = P::Centred(P::Text("TextItemNum", at, {left + 460, -36}, {80, 28}, 20));
        row->imageGetIcon = TowerPopupParts::Mark("ImageGetIcon", at, {TargetRowWidth / 2 - 40, 0}, {64, 36}, P::GetColor, "GET");
    });
}

std::shared_ptr<Engine::Template> UIPopupEventTowerClearTargetTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupTowerMissionClearTarget", [](Engine::SceneObject& root) {
        // 110 * 3 + 70 = 400: 330 for the grid, 70 for the title and margins. The title's centre
        // then lies at 170 and the grid spans -190 to 140.
        const float height = RowHeight * Steps + 70.0f;
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, height});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupEventTowerClearTargetView>();
        root.AddComponent<UIPopupEventTowerClearTargetController>()->view = view;
        Engine::Transform* at = root.GetTransform();
        view->textMissionName = P::Centred(P::Text("TextMissionName", at, {0, height / 2 - 30}, {Width, 40}, 26));
        Engine::LayoutRect* grid = P::Rect("TransGrid", at, {0, -25}, {Width, RowHeight * Steps});
        auto* column = grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
        // Three rows of 100 with two gaps of 10 take 320 of the grid's 330.
        column->SetSpacing(10.0f);
        // Rows keep the size Row() gave them.
        column->SetControlsChildSize(false, false);
        column->SetForcesChildExpand(false, false);
        view->transGrid = grid->GetTransform();
        view->objListPrefab = Row();
    });
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
