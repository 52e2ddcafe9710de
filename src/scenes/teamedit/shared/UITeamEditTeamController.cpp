/*
 * Pages the team view between teams. Drags, arrows and icons all end in tween, which slides the
 * view, reports the signed amount to delegateSlideUnit and then draws the team the model names as
 * the editing one. The view's slots refuse taps and drags for the length of the slide.
 */
#include "scenes/teamedit/shared/UITeamEditTeamController.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "scenes/teamedit/shared/UITeamEditTeamView.h"
#include "scenes/teamedit/shared/UIUnitEditModel.h"

namespace Brevant::Scenes::TeamEdit {

using Direction = UI::UITweenerOutIn::Direction;

void UITeamEditTeamController::Init(std::shared_ptr<UIUnitEditModel> model, UITeamEditMember::OpenInfo openMemberInfo,
                                    UITeamEditMember::CreateDragging dragStart, SlideUnit onSlideUnit) {
    logic = std::move(model);
    // The discriminator is rebuilt here so that an enableDragAmount set on the component takes
    // effect in place of the default.
    drag = UI::DragDiscriminator(UI::DragDiscriminator::Direction::Horizontal, enableDragAmount);
    if (view) {
        // The view has to know its controller and have its slots before the icons are made and the
        // first team is drawn.
        view->Init(*this, std::move(openMemberInfo), std::move(dragStart));
        if (logic) {
            view->MakeListIcon(logic->TeamNum());
        }
    }
    showEditingTeam();
    delegateSlideUnit = std::move(onSlideUnit);
}

void UITeamEditTeamController::showEditingTeam() {
    if (view && logic) {
        view->SetUnit(logic->EditingTeam());
        view->SetListIcon(logic->CurrenTeamIndex());
    }
}

void UITeamEditTeamController::UpdateMember(bool withJump) {
    if (view && logic) {
        view->UpdateMember(logic->EditingTeam(), withJump);
    }
}

void UITeamEditTeamController::EnableSaveBtn(bool b) {
    if (view) {
        view->EnableSaveBtn(b);
    }
}

void UITeamEditTeamController::onDragScrollView(Engine::Vec2 delta) {
    switch (drag.Drag(delta)) {
        // Pulling the view to the right brings in the team before, an amount of -1; pulling left
        // gives +1.
        case UI::DragDiscriminator::ResultDirection::Right:
            tryTweenRight();
            return;
        case UI::DragDiscriminator::ResultDirection::Left:
            tryTweenLeft();
            return;
        default:
            return;
    }
}

void UITeamEditTeamController::tryTweenLeft() {
    if (!IsTweening() && !tutorialRunning()) {
        tween(Direction::Left, 1);
    }
}

void UITeamEditTeamController::tryTweenRight() {
    if (!IsTweening() && !tutorialRunning()) {
        tween(Direction::Right, -1);
    }
}

void UITeamEditTeamController::OnClickTeamListIcon(std::int32_t no) {
    if (!logic) {
        return;
    }
    // From team index 1, icon 4 gives 3 and slides left, icon 0 gives -1 and slides right, and
    // icon 1 does nothing.
    const std::int32_t d = no - logic->CurrenTeamIndex();
    if (d != 0) {
        tween(d > 0 ? Direction::Left : Direction::Right, d);
    }
}

void UITeamEditTeamController::UpdateAll() {
    // The callback runs before the redraw, so the view draws from what the page has just
    // recomputed.
    Extensions::ActionExtension::SafeCall(delegateSlideUnit, 0);
    showEditingTeam();
}

void UITeamEditTeamController::tween(Direction direction, std::int32_t amount) {
    auto movedOut = [self = Engine::Ref<UITeamEditTeamController>(this), amount] {
        if (self) {
            // The callback comes first because showEditingTeam reads the current team from the
            // model; the other way round the old team would be drawn again.
            Extensions::ActionExtension::SafeCall(self->delegateSlideUnit, amount);
            self->showEditingTeam();
        }
    };
    // Without a tweener the change happens at once and touch is never switched off.
    if (!tweener) {
        movedOut();
        return;
    }
    if (view) {
        view->EnableTouch(false);
    }
    tweener->TweenStart(direction, std::move(movedOut), [view = view] {
        if (view) {
            view->EnableTouch(true);
        }
    });
}

bool UITeamEditTeamController::tutorialRunning() {
    return !Core::Manager::DataManager::Instance().Tutorial().IsTutorialEnd;
}

void UITeamEditTeamController::OnDestroy() {
    delegateSlideUnit = nullptr;
}

}  // namespace Brevant::Scenes::TeamEdit
