#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "player/result/GameResult.h"
#include "scenes/result/missions/UIMissionStarRewardView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::GameResult::StarReward {

// The star reward page over the missions page: the new star total, the rewards opened one by one, a
// share, and on close control goes back to the missions page.
class UIMissionStarRewardController
    : public UI::UIController<UI::UITouchCheck::Context, UIMissionStarRewardView> {
public:
    using Action = std::function<void()>;
    static constexpr const char* PrefabPath = "GameResult/UIMissionStarReward";
    static constexpr int SortingPriority = 4;

    // None when the page's template is missing.
    static UIMissionStarRewardController* Create(std::shared_ptr<App::GameResult::GameResult> result,
                                                 Action onAnimFinish, Action onClose);
    void init(std::shared_ptr<App::GameResult::GameResult> result, Action onAnimFinish, Action onClose);

    void OnClickClose();
    void OnClickShareTwitter();
    void OnClickShareFacebook() {}
    // The catalog's share text with the device's date and time.
    static std::string getShareText();
    // The share sheet's answer: the first success of the page counts one shared game.
    void onPosted(bool success);
    bool IsShared() const { return isShared; }

protected:
    void OnDestroy() override { onClose = nullptr; }

private:
    static Engine::Routine skipWatcher(Engine::Ref<UIMissionStarRewardController> self);

    std::shared_ptr<App::GameResult::GameResult> model;
    Action onClose;
    bool isShared = false;
};

}  // namespace Brevant::Scenes::GameResult::StarReward
