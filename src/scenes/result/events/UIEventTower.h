/*
 * Declares the tower result with its data, its two view modes and the widgets that the reveal
 * switches on. ClassData wraps the raw event data and derives every gauge position from it, so
 * texts, markers and gauge work from the same numbers. The usual order is SetUI, MoveIn,
 * tweenProgress and then MoveOut once per view. SetUIEventPoint has to fill the second view before
 * MoveOut or MoveInEventPoint brings it in.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "player/missions/MissionWraper.h"
#include "scenes/result/events/EventBonusGrid.h"
#include "scenes/result/events/UIEventTowerEventPointView.h"
#include "services/result/EventData.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::Scenes::GameResult {

// The tower result: the tower panel with the mission's goal, what the play counted against the last
// step's target with the three step markers, the event bonuses, the gauge and the clear of the steps
// reached; then the event points panel in its place.
class UIEventTower : public Engine::Component {
public:
    using Action = std::function<void()>;
    using Bonus = EventBonusGrid::Bonus;
    using Period = App::ClientData::Mission::MissionWraper::PeriodType;
    enum class ViewMode : std::int32_t { Tower = 0, EventPoint = 1 };
    static constexpr const char* ClearTrigger = "TowerClear";
    static constexpr const char* ShareText = "GameResult_0013";
    // Sizes ProgressStep and bounds the gauge sprites. The implementation also compares ClearBase
    // and ClearResult with a literal 3, so a change here has to reach those tests.
    static constexpr std::size_t Steps = 3;

    struct ClassData {
        std::string EventTitle;
        std::string Description;
        std::int32_t MissionId = 0;
        // The denominator of every gauge share; zero or less makes the gauge full and hides the
        // step markers.
        std::int64_t ProgressMax = 0;
        // Targets in ascending order, which the choice of gauge sprite relies on.
        std::array<std::int64_t, Steps> ProgressStep{};
        // The share button is shown only when this equals 3.
        std::int32_t ClearResult = 0;
        bool isAllCleared = false;
        bool isCondition = false;
        Period PeriodType = Period::Total;
        std::vector<Bonus> Members;
        std::optional<Bonus> MemberHelper;
        Data::TypeMap::GameResult::EventData::Tower OriginData;

        std::int64_t ProgressResult() const { return OriginData.stage.missionProgress; }
        // Only a Total mission carries progress over from earlier plays; for other periods the
        // count starts at 0, so the play's gain equals its whole result.
        std::int64_t ProgressBase() const {
            return PeriodType == Period::Total ? OriginData.stage.progressBase : 0;
        }
        // Kept apart from ProgressResult, which does not include it; the displayed total and the
        // gauge's end add the two.
        std::int64_t MemberBonus() const { return OriginData.stage.missionEffectValue; }
        std::int64_t ClearBase() const { return OriginData.stage.baseStep; }
        // The goal text with the last step's target in it.
        std::string Goal() const;
        // Where the gauge starts and ends, as shares of the last step's target, each within 0..1; a
        // mission without a last target shows its gauge full.
        std::pair<float, float> GaugeRange() const;
        // Where step i sits on the gauge.
        float StepShare(std::size_t step) const;
    };

    void SetUI(ClassData data);
    void MoveIn(Action onFinish);
    void tweenProgress(Action onFinish);
    void SkipAnimation();
    void SetUIEventPoint(UIEventTowerEventPointView::ClassData data);
    void MoveInEventPoint(Action onFinish);
    void MoveOut(Action onFinishTower, Action onFinishPoint);
    // Changes only the recorded stage and moves no view; its effect shows in the next MoveOut.
    void SetViewMode(ViewMode mode) { viewMode = mode; }
    void OnClickShareTwitter();
    void setProgressSlider(float progress);

    bool IsMoveIn = false;
    std::optional<ClassData> classData;
    // Read at the start of each wait and again before the clear effect, so a skip can take hold
    // partway through the reveal.
    bool isAnimSkip = false;
    ViewMode viewMode = ViewMode::Tower;
    bool isShared = false;

    Engine::Ref<Engine::OpacityGroup> canvasGroup;
    Engine::Ref<UI::PopUpAnimeParameter> popUpAnim;
    Engine::Ref<Engine::SceneObject> objResult;
    Engine::Ref<Engine::SceneObject> objResultBonus;
    Engine::Ref<Engine::SceneObject> objResultAll;
    Engine::Ref<Engine::TextWidget> textMissionName;
    Engine::Ref<Engine::TextWidget> textMissionNameCondition;
    Engine::Ref<Engine::TextWidget> textResultValue;
    Engine::Ref<Engine::TextWidget> textBonus;
    Engine::Ref<Engine::TextWidget> textSliderProgressPlay;
    Engine::Ref<Engine::TextWidget> textSliderProgressMax;
    EventBonusGrid bonusGrid;
    Engine::Ref<Engine::SliderWidget> sliderProgress;
    Engine::Ref<Engine::ImageWidget> imageSlider;
    // Indexed by step: entry i applies once the gauge reaches StepShare(i). Fewer than three
    // entries are accepted, and entries past the third are ignored.
    std::vector<std::shared_ptr<Engine::Sprite>> spriteGuage;
    // Entry i is the marker placed at StepShare(i); entries past the third would land at the
    // gauge's end.
    std::vector<Engine::Ref<Engine::SceneObject>> sliderStep;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageStepIconEffect;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageStepIconSlider;
    // Switched by position against the highest step cleared, so the order has to run from the
    // first step up.
    std::vector<Engine::Ref<Engine::SceneObject>> objEffectStepIcon;
    Engine::Ref<Engine::StateAnimator> rootClearAnimation;
    Engine::Ref<Engine::SceneObject> objNormal;
    Engine::Ref<Engine::SceneObject> objNoCondition;
    Engine::Ref<Engine::SceneObject> objTwitterButton;
    Engine::Ref<UIEventTowerEventPointView> viewEventPoint;

private:
    void setStepIcons();
    void placeStepMarkers();
    void moveInPoints(Action onFinish);
    float waitOf(float seconds) const { return isAnimSkip ? 0.0f : seconds; }
    static Engine::Routine procWaitAnimation(Engine::Ref<UIEventTower> self, Action onFinish);
};

}  // namespace Brevant::Scenes::GameResult
