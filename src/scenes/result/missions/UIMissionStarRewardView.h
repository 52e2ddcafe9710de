/*
 * Declares the view of the star reward page, which its controller fills once through Init and then
 * polls through IsBusy. Two flags carry the state between the opening routine, the skip and that
 * poll.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "player/result/GameResult.h"
#include "scenes/result/missions/UIStarRewardItem.h"
#include "ui/controllers/UIView.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::Scenes::GameResult::StarReward {

// The star reward page: the new star total and the rewards it reached, opened one after another.
class UIMissionStarRewardView : public UI::UIView {
public:
    using Action = std::function<void()>;
    // Seconds from the opening of one item to the next.
    static constexpr float OpenItemTime = 1.0f;
    // Animator speed factor after a skip: a clip of one second then takes 0.01 s.
    static constexpr float SkipSpeed = 100.0f;

    void Init(const App::GameResult::GameResult& result, Action onAnimFinish);
    // Entry animation running, or the items still opening.
    bool IsBusy() const;
    void SkipAnimation();
    void TweenClose(Action onFinish);
    bool IsOpenItem() const { return isOpenItem; }
    bool IsAnimSkip() const { return isAnimSkip; }
    const std::vector<Engine::Ref<UIStarRewardItem>>& Items() const { return items; }
    const std::vector<Engine::Ref<Engine::StateAnimator>>& OpenItemAnimList() const {
        return openItemAnimList;
    }

    Engine::Ref<Engine::SceneObject> nodeHide;
    Engine::Ref<UI::PopUpAnimeParameter> popUpAnim;
    Engine::Ref<Engine::Transform> bonusBgGroup;
    Engine::Ref<Engine::TextWidget> testStarNum;
    Engine::Ref<Engine::StateAnimator> animatorStarReward;
    // When this is empty no reward object is made, and the opening counts as finished without a
    // wait.
    std::shared_ptr<Engine::Template> itemPrefab;
    // The instance values start from the constants above and are the ones the code reads.
    float openItemTime = OpenItemTime;
    float skipSpeed = SkipSpeed;

private:
    void addItems(const std::vector<std::int32_t>& rewardIds);
    static Engine::Routine openItems(Engine::Ref<UIMissionStarRewardView> self);

    // True once the last item has had its wait, or as soon as a skip is asked for.
    bool isOpenItem = false;
    // Set by SkipAnimation and not cleared again, not even by Init.
    bool isAnimSkip = false;
    std::vector<Engine::Ref<UIStarRewardItem>> items;
    // One entry per object made, possibly empty. It can be longer than items, which takes only
    // objects with a UIStarRewardItem, so an index into one does not fit the other.
    std::vector<Engine::Ref<Engine::StateAnimator>> openItemAnimList;
};

}  // namespace Brevant::Scenes::GameResult::StarReward
