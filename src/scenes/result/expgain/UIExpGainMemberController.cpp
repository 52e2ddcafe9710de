/*
 * Opens the member experience page and turns a touch on it into its end: the view plays the leave,
 * then EventOnEnd runs.
 */
#include "scenes/result/expgain/UIExpGainMemberController.h"

#include <utility>

namespace Brevant::Scenes::GameResult::ExpGainMember {

UIExpGainMemberController* UIExpGainMemberController::Create(std::shared_ptr<UIExpGainMemberModel> model) {
    auto* controller = instantiate<UIExpGainMemberController>(PrefabPath, SortingPriority);
    if (controller) {
        // The context has to be set first, because the view's Init keeps a pointer to it.
        controller->SetContext(std::move(model));
        controller->view->Init(controller->context());
    }
    return controller;
}

void UIExpGainMemberController::OnTouchScreen() {
    // IsTweening stays true once the leave has begun, so a second touch cannot start it again.
    if (view->IsTweening) {
        return;
    }
    view->TweenDisappearMembers([self = Engine::Ref<UIExpGainMemberController>(this)] {
        if (self && self->EventOnEnd) {
            self->EventOnEnd();
        }
    });
}

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
