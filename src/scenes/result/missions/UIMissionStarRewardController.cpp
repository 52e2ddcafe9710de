/*
 * Runs the star reward page from its opening to its close. Create instantiates the page and init
 * hands the result to the view, which starts the entry and opens the items, while a routine waits
 * for a touch to skip them. The close button works only once the view is no longer busy; the page
 * then moves out, tells its opener and destroys itself. Sharing runs beside this and only affects
 * the shared-game count.
 */
#include "scenes/result/missions/UIMissionStarRewardController.h"

#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/time/DateTime.h"
#include "framework/input/TouchManager.h"
#include "scenes/result/missions/ShareText.h"
#include "scenes/social/managers/SNSLinkManager.h"

namespace Brevant::Scenes::GameResult::StarReward {

UIMissionStarRewardController* UIMissionStarRewardController::Create(
    std::shared_ptr<App::GameResult::GameResult> result, Action onAnimFinish, Action onClose) {
    auto* controller = instantiate<UIMissionStarRewardController>(PrefabPath, SortingPriority);
    if (controller) {
        controller->init(std::move(result), std::move(onAnimFinish), std::move(onClose));
    }
    return controller;
}

void UIMissionStarRewardController::init(std::shared_ptr<App::GameResult::GameResult> result,
                                         Action onAnimFinish, Action close) {
    model = std::move(result);
    onClose = std::move(close);
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeRankUp);
    if (view && model) {
        view->Init(*model, std::move(onAnimFinish));
    }
    // Started after the view's Init, which clears isOpenItem and so makes the view busy; a view
    // that is not busy would end the watcher on its first check.
    StartRoutine(skipWatcher(Engine::Ref<UIMissionStarRewardController>(this)));
}

// Checks once per resume for a finished touch while the view is busy. The first touch skips the
// animation and ends the watcher, so SkipAnimation is called from here at most once.
Engine::Routine UIMissionStarRewardController::skipWatcher(Engine::Ref<UIMissionStarRewardController> self) {
    while (self && self->view && self->view->IsBusy()) {
        if (Core::Manager::TouchManager::Ended()) {
            self->view->SkipAnimation();
            co_return;
        }
        co_yield nullptr;
    }
}

void UIMissionStarRewardController::OnClickClose() {
    if (!view || view->IsBusy()) {
        return;
    }
    view->TweenClose([self = Engine::Ref<UIMissionStarRewardController>(this)] {
        if (!self) {
            return;
        }
        // The callback is taken out of the member before it runs, so it cannot be called a second
        // time. It runs before the page is destroyed, so whatever the opener shows next is started
        // while this page still exists.
        auto close = std::move(self->onClose);
        self->onClose = nullptr;
        if (close) {
            close();
        }
        Engine::Destroy(self->GetSceneObject());
    });
}

// The time is read at each call, so the text carries the moment of sharing and not that of the
// play.
std::string UIMissionStarRewardController::getShareText() {
    return ShareText::Format("GameResult_0008", {Solvane::DateTime::Now().ToString("yyyy/MM/dd HH:mm:ss")});
}

void UIMissionStarRewardController::OnClickShareTwitter() {
    Social::SNSLinkManager::ShareSheet().Post(
        getShareText(),
        [self = Engine::Ref<UIMissionStarRewardController>(this)](Social::ShareTarget, bool success) {
            if (self) {
                self->onPosted(success);
            }
        });
}

// A failed post leaves isShared false, so a later success still counts. With the answers failure,
// success, success, OnPostedGame runs once, on the second.
void UIMissionStarRewardController::onPosted(bool success) {
    if (success && !isShared) {
        isShared = true;
        Adjust::AdjustController::OnPostedGame();
    }
}

}  // namespace Brevant::Scenes::GameResult::StarReward
