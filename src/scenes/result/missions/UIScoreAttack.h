#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "services/result/GameResultRecords.h"
#include "storage/master/EventMasters.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::UI::GameResult {

// The score-attack widget of the missions page: the week's total after the play, and a bar that walks
// the week's total-score tiers from the total before the play to the one after it, once per tier
// passed, naming the reward of the tier that comes next. Totals and tiers are compared as integers;
// only the bar's ratios are floats.
class UIScoreAttack : public Engine::Component {
public:
    using Action = std::function<void()>;
    using ScoreAttackResult = Data::TypeMap::GameResult::GameResultRes::ScoreAttackResult;
    using Tier = Data::TypeMap::MasterData::WeeklyTotalScoreRewardMst;

    static constexpr float DefaultTweenDelay = 0.3f;
    static constexpr float DefaultTweenDuration = 0.6f;

    void Init(const ScoreAttackResult& result);
    void MoveIn(Action onFinish);
    void tweenProgress(Action onFinish);
    void setProgressSlider(float value);
    void completeSlider();
    void SkipAnimation();
    int GetRewardCount() const { return static_cast<int>(scoreAttackRes.scoreReward.size()); }
    void OpenGetRewardPopup(Action onFinish);
    void MoveOut(Action onFinish);

    bool IsMoveIn() const { return isMoveIn; }
    bool IsAnimSkip() const { return isAnimSkip; }
    void SetIsAnimSkip(bool skip) { isAnimSkip = skip; }
    Engine::Vec3 LocalPosition() const;
    void SetLocalPosition(Engine::Vec3 position);
    // The total the walk has reached so far.
    std::uint64_t TargetScore() const { return targetScore; }

    Engine::Ref<PopUpAnimeParameter> popUpAnim;
    Engine::Ref<Engine::SceneObject> canvasGroup;
    Engine::Ref<Engine::SceneObject> scoreProgressRoot;
    Engine::Ref<Engine::TextWidget> totalScoreText;
    Engine::Ref<Engine::TextWidget> nextScoreText;
    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<UIImageRootObject> rewardIcon;
    Engine::Ref<Engine::TextWidget> rewardCountText;
    Engine::Ref<Engine::SliderWidget> sliderScore;
    Engine::Ref<Engine::SceneObject> ClearGroup;
    float TweenSliderDalayTime = DefaultTweenDelay;
    float DurationTweenProgress = DefaultTweenDuration;

private:
    // The first tier in list order above the total, and the score of the tier before it (0 for the
    // first).
    struct Step {
        const Tier* next = nullptr;
        std::uint64_t previous = 0;
    };
    Step stepFor(std::uint64_t total) const;
    void showCleared();
    void showReward(const Tier& tier);
    void setNextScoreEnabled(bool on);

    bool isMoveIn = false;
    bool isAnimSkip = false;
    ScoreAttackResult scoreAttackRes;
    std::vector<Tier> rewardList;
    float sliderScoreFrom = 0.0f;
    float sliderScoreTo = 0.0f;
    std::uint64_t targetScore = 0;
    Action onCompleteSlider;
};

}  // namespace Brevant::UI::GameResult
