#pragma once

#include <cstdint>
#include <functional>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MemberMasters.h"
#include "ui/controllers/UIView.h"

namespace Brevant::Scenes::GameResult::MiniEvent {

// The mini event's logo and the play's score, the next reward with the points still missing, the gauge
// towards it and the "got" animation of a reward reached.
class UIMiniEventView : public UI::UIView {
public:
    using Action = std::function<void()>;
    static constexpr const char* GotFlag = "getAnim";
    static constexpr const char* IdleState = "Idle";

    void Init(std::int32_t eventId, std::uint64_t score);
    void SetScore(std::uint64_t remaining, float ratio);
    void ReplaceItem(const Data::TypeMap::MasterData::ItemMst& item, std::int32_t count);
    void ReplaceMember(const Data::TypeMap::MasterData::MemberMst& member, std::int32_t count);
    void MoveIn(Action onFinish);
    void MoveOut(Action onFinish);
    // Ends once the animator is back in its idle state; without an animator, on the next frame.
    void PlayGotItemAnimation(Action onEnd);

    Engine::Vec3 LocalPosition() const;
    void SetLocalPosition(Engine::Vec3 position);

    bool IsMoving = false;
    Engine::Ref<Engine::OpacityGroup> canvasGroup;
    Engine::Ref<Engine::TextWidget> currentScoreText;
    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::ImageWidget> rewardIcon;
    Engine::Ref<Engine::ImageWidget> rewardBg;
    Engine::Ref<Engine::TextWidget> rewardNum;
    Engine::Ref<Engine::ImageWidget> eventLogo;
    Engine::Ref<Engine::SliderWidget> sliderScore;
    Engine::Ref<Engine::TextWidget> remainedScoreText;
    Engine::Ref<Engine::StateAnimator> gotAnim;

private:
    void setNameAndReward(const std::string& name, std::int32_t count);
    static Engine::Routine playGotItemAnimationCoroutine(Engine::Ref<UIMiniEventView> self, Action onEnd);
};

}  // namespace Brevant::Scenes::GameResult::MiniEvent
