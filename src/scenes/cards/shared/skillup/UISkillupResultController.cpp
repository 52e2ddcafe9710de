/*
 * Opens the skill-up result, starts its count and hands the new skill to the owned member. The
 * logic drives the count and calls back into the view. Closing goes through the caller's onClose,
 * since nothing here destroys the result.
 */
#include "scenes/cards/shared/skillup/UISkillupResultController.h"

#include <utility>

#include "player/DataManager.h"
#include "scenes/cards/shared/MemberScreenCover.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::UI::MemberInfomation::Skillup {

// When this returns null, onClose has not been run and the member keeps the old skill, so the
// caller must handle that case itself.
UISkillupResultController* UISkillupResultController::Open(Action onClose, std::int32_t memberId,
                                                           const App::ClientData::CenterSkill& newSkill) {
    App::ClientData::Member* owned = Core::Manager::DataManager::Instance().MemberList().FindById(memberId);
    if (!owned) {
        return nullptr;
    }
    auto* result = instantiate<UISkillupResultController>(Path, Priority);
    if (!result || !result->logic) {
        return nullptr;
    }
    MemberScreenCover::Cover(*result->GetSceneObject(), Priority);
    result->onClose = std::move(onClose);
    // The logic comes first: the view's Init reads the new skill from it, and the count-up does
    // nothing until both skills are set.
    result->logic->Init(memberId, owned->ActiveSkill(), newSkill, false);
    result->view->Init(*result->logic, *owned);
    const Engine::Ref<UISkillupResultView> view = result->view;
    result->logic->RankExpValueCountUp(
        [view](std::int32_t rank, std::int32_t percent) {
            if (view) {
                view->UpdateDisplayingRank(rank, percent);
            }
        },
        [view] {
            if (view) {
                view->OnCountUpFinish();
            }
        });
    SceneChange::Fade(false, nullptr);
    // Must follow the logic's Init, which copies the old skill; set earlier, the count would run
    // from the new skill to itself.
    owned->SetActiveSkill(newSkill);
    return result;
}

void UISkillupResultController::OnClickClose() {
    context().SetTouchEnable(false);
    // Moved out before the call, so a second click finds nothing to run.
    Action close = std::move(onClose);
    onClose = nullptr;
    if (close) {
        close();
    }
}

void UISkillupResultController::OnDestroy() {
    Action whenDestroy = std::move(WhenDestroy);
    WhenDestroy = nullptr;
    // Dropped without being run: a result destroyed by other means reports through WhenDestroy
    // alone.
    onClose = nullptr;
    if (whenDestroy) {
        whenDestroy();
    }
    UIController::OnDestroy();
}

}  // namespace Brevant::UI::MemberInfomation::Skillup
