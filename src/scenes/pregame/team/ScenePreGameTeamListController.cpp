/*
 * Turns arrow clicks and drags into team steps. Init must run first to connect the touch area;
 * after that each drag feeds the discriminator, and a recognised swipe starts a slide on the
 * slider view. The slide calls back once the team has changed, and the limitation check then runs
 * on the new team.
 */
#include "scenes/pregame/team/ScenePreGameTeamListController.h"

#include "scenes/pregame/panel/UIPreGameController.h"

namespace Brevant::App::PreGame {

void ScenePreGameTeamListController::Init() {
    // Made again here because the member's initial value uses the default distance, while
    // enableDragAmount may have been set since.
    model = UI::DragDiscriminator(UI::DragDiscriminator::Direction::Horizontal, enableDragAmount);
    if (!touchEventSender) {
        return;
    }
    const Engine::Ref<ScenePreGameTeamListController> self(this);
    touchEventSender->EventOnDrag.Connect([self](const Engine::Vec2& delta) {
        if (self) {
            self->onDragScrollView(delta);
        }
    });
    touchEventSender->EventOnDragEnd.Connect([self] {
        if (self) {
            self->onReleseTouch();
        }
    });
}

void ScenePreGameTeamListController::SetUI(const ClientData::Units&) {
    setLimitationUnit();
}

void ScenePreGameTeamListController::setLimitationUnit() {
    if (!uiPreGameController) {
        return;
    }
    if (uiPreGameController->IsScoreAttack()) {
        uiPreGameController->CheckLimitationUnitScoreAttack();
    } else {
        uiPreGameController->CheckLimitationUnit();
    }
}

// Passed as the slide's onChange, which runs after the current index has moved, so the check sees
// the new team.
TeamEditSlideAreaView::Action ScenePreGameTeamListController::limitationRefresh() {
    return [self = Engine::Ref<ScenePreGameTeamListController>(this)] {
        if (self) {
            self->setLimitationUnit();
        }
    };
}

void ScenePreGameTeamListController::OnClickArrowLeft() {
    if (teamEditSliderView) {
        // The area moves right to bring in the team on its left, hence the opposite name.
        teamEditSliderView->TweenRight(limitationRefresh(), nullptr);
    }
}

void ScenePreGameTeamListController::OnClickArrowRight() {
    if (teamEditSliderView) {
        teamEditSliderView->TweenLeft(limitationRefresh(), nullptr);
    }
}

void ScenePreGameTeamListController::onDragScrollView(Engine::Vec2 delta) {
    // The model is fed before the other tests, so it receives each delta even while an animation
    // blocks a new slide.
    const auto direction = model.Drag(delta);
    if (direction == UI::DragDiscriminator::ResultDirection::None || TeamEditSlideAreaView::IsTweenMoving() ||
        !teamEditSliderView) {
        return;
    }
    teamEditSliderView->StartSlide(direction, limitationRefresh(), nullptr);
}

void ScenePreGameTeamListController::onReleseTouch() {
    model.Reset();
}

}  // namespace Brevant::App::PreGame
