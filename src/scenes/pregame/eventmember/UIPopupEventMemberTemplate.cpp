/*
 * Builds two templates in code: the popup's contents and the single row repeated in it. Make puts
 * the view and the controller on the root, links them, and gives the view its comment texts, icon,
 * grid and the row template. Row does the same for UIPopupEventMemberListPrefab, whose fields are
 * filled with the parts created here. The parts come from helpers of UIPopupHelperListTemplate,
 * which also supplies the member icon.
 */
#include "scenes/pregame/eventmember/UIPopupEventMemberTemplate.h"

#include <string>

#include "engine/layout/ColumnLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberController.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberListPrefab.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberView.h"
#include "scenes/pregame/helpers/UIPopupHelperListTemplate.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::PreGame {
namespace {

using EventMemberParts = App::PreGame::UIPopupHelperListTemplate;

constexpr Engine::Color RowColor{1.0f, 0.98f, 0.93f, 1.0f};
constexpr Engine::Color PickUpColor{1.0f, 0.85f, 0.45f, 1.0f};

}  // namespace

std::shared_ptr<Engine::Template> UIPopupEventMemberTemplate::Row() {
    return std::make_shared<Engine::Template>("UIPopupEventMemberListPrefab", [](Engine::SceneObject& root) {
        // With Width at 600 a row is 580 wide and, from a RowHeight of 130, 120 high.
        const float width = Width - 20.0f;
        Engine::LayoutRect::Ensure(&root)->SetSize(width, RowHeight - 10.0f);
        root.AddComponent<Engine::ImageWidget>()->SetColor(RowColor);
        auto* row = root.AddComponent<UIPopupEventMemberListPrefab>();
        Engine::Transform* top = root.GetTransform();
        // Offsets count from the middle of the row, so left is its left edge: -290 here, which
        // puts the icon at x = -225 and the bonus at x = 210.
        const float left = -width / 2;
        // As large as the row itself; SetUI enables it for pick-ups only, and otherwise RowColor
        // shows.
        row->imageBg = EventMemberParts::Part("PickUpBg", top, width, RowHeight - 10.0f)
                           ->AddComponent<Engine::ImageWidget>();
        row->imageBg->SetColor(PickUpColor);
        row->transIconRoot = EventMemberParts::Part("IconRoot", top, 110.0f, 110.0f, {left + 65.0f, 0.0f});
        row->CharaIconPrefab = App::PreGame::UIPopupHelperListTemplate::MemberIcon();
        row->textPickUp = EventMemberParts::Label("PickUp", top, 120.0f, {left + 190.0f, 40.0f});
        // The wording is fixed here; SetUI only switches the widget on or off.
        row->textPickUp->SetText("PICK UP!");
        row->textMemberName = EventMemberParts::Label("MemberName", top, 240.0f, {left + 260.0f, 5.0f});
        row->textCostumeName = EventMemberParts::Label("CostumeName", top, 240.0f, {left + 260.0f, -30.0f});
        row->textBonus = EventMemberParts::Label("Bonus", top, 120.0f, {left + 500.0f, 5.0f});
        row->textLimitDate = EventMemberParts::Label("LimitDate", top, 330.0f, {left + 400.0f, -45.0f});
    });
}

std::shared_ptr<Engine::Template> UIPopupEventMemberTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupEventMemberList", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSize(Width, 700.0f);
        root.AddComponent<Brevant::UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupEventMemberView>();
        auto* controller = root.AddComponent<UIPopupEventMemberController>();
        // The controller's init does nothing without this link, and the popup would then stay
        // without rows.
        controller->view = view;
        Engine::Transform* top = root.GetTransform();
        view->itemIcon = EventMemberParts::Part("ItemIcon", top, 64.0f, 64.0f, {-Width / 2 + 40.0f, 300.0f})
                             ->AddComponent<Engine::ImageWidget>();
        view->textCommentMacaron =
            EventMemberParts::Label("CommentMacaron", top, Width - 100.0f, {40.0f, 300.0f});
        // Same place and width as the macaron comment: the view shows one and hides the other
        // according to the event type.
        view->textCommentTower =
            EventMemberParts::Label("CommentTower", top, Width - 100.0f, {40.0f, 300.0f});
        Engine::SceneObject* grid = EventMemberParts::Part("Grid", top, Width, 560.0f, {0.0f, -50.0f});
        auto* column = grid->AddComponent<Engine::ColumnLayout>();
        // The column leaves the children's size alone, so rows keep the 580 by 120 set in Row.
        column->SetControlsChildSize(false, false);
        column->SetForcesChildExpand(false, false);
        view->transGrid = grid;
        // Only the template is stored; the view instantiates it once per member.
        view->objListPrefab = Row();
    });
}

}  // namespace Brevant::Scenes::PreGame
