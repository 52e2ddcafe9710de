/*
 * Holds the state and steps that mission widgets share, and leaves the parts that differ by kind
 * to virtual methods. A subclass calls init() first and only then reads isClear and the progress,
 * since its first display is built from them. Timed parts are routines started on the widget;
 * waitFor() turns their pauses into zero once isAnimSkip is set. Callers learn that a step has
 * ended through the Action they passed in, and clearAnimWait tells them how long a clear still
 * needs.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "player/missions/MissionBase.h"
#include "scenes/result/missions/UIMissionMusicClearAnim.h"
#include "scenes/result/missions/UIMissionMusicTresure.h"
#include "services/result/GameResultRecords.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::UI::GameResult {

// What every result mission widget shares: the progress before and after the play, the timed reveal
// with its bar, the clear celebration, the enter and exit with the treasure panel on the same spot,
// the skip and the share count. The page drives it: MoveIn, tweenProgress, MissionClearEvent, MoveOut.
class UIMissionBase : public Engine::Component {
public:
    using Action = std::function<void()>;
    using Mission = App::ClientData::Mission::MissionBase;
    using Stage = Data::TypeMap::GameResult::GameResultRes::Stage;

    enum class ViewMode : std::int32_t { Normal = 0, Tresure = 1 };

    static constexpr float activeWaitMissionResult = 0.3f;
    static constexpr float activeWaitMissionResultBonus = 0.3f;
    static constexpr float activeWaitMissionResultAll = 0.4f;
    // Seconds the bar takes to fill, counted after TweenSliderDalayTime. UIMissionDaily waits for
    // the sum, 0.6 + 0.2 = 0.8 s, before it lights the star, so changing either value moves both
    // the bar and what follows it.
    static constexpr float DurationTweenProgress = 0.6f;
    static constexpr float TweenSliderDalayTime = 0.2f;
    // Seconds a cleared mission reserves for its celebration; the setReceivableReward overrides
    // copy it into clearAnimWait.
    static constexpr float ClearWaitTime = 2.11f;
    // Where on the clear animation's timeline the star leaves for the coin flight, at speed 1.
    static constexpr float StarAnimTime = 0.5f;

    // The mission may be null: the subclasses call this before they test whether they found one.
    // The stage is empty for a daily mission, which belongs to no stage.
    void init(std::shared_ptr<Mission> mission, std::optional<Stage> stage, bool isInitClear, int index);
    void setMission(std::shared_ptr<Mission> mission);
    void SetUITresure(const UIMissionMusicTresure::ClassData& data);
    void setReward(const Mission& mission);
    // Takes a rate rather than a count. During a tween it runs once per step, so an override
    // should stay cheap and must cope with widgets that are not set.
    virtual void setProgressSlider(float progress);
    virtual void setPlayResult(std::int64_t value);
    virtual void setMusicBonus(std::int32_t value);
    // Settles what a clear shows and how long it lasts. A subclass that has nothing to celebrate
    // calls callOnEndStarAnim() here, so that whoever waits on OnEndStarAnim goes on.
    virtual void setReceivableReward();
    // An override has to see that onFinish is called on each of its paths, with or without a
    // clear, because the caller continues from it.
    virtual void tweenProgress(Action onFinish);
    // Jumps to the final picture and sets isAnimSkip, so that routines started later do not pause
    // either.
    virtual void SkipAnimation();
    void setProgressText(std::int64_t effect);
    void setTextProgressActivity(bool on);
    void setActiveTitleMusic(bool isMusic);
    void setAttentionIconActivity(bool on);
    void setAttentionUserStar(const std::string& text);
    void SetViewMode(ViewMode mode) { viewMode = mode; }
    void MoveIn(Action onFinish);
    void MoveInTresure(Action onFinish);
    void MoveOut(bool isGoTresure, Action checkPage, Action onFinish);
    void MissionClearEvent(Action onFinish);
    void playClearEffect();
    // Takes the outcome of a share; UIMissionMusic calls it from the callback of its screen post.
    void onPosted(bool success);

    bool IsMissionClearEventEnd() const { return isMissionClearEventEnd; }
    bool IsClear() const { return isClear; }
    bool IsMoveIn() const { return isMoveIn; }
    bool IsAnimSkip() const { return isAnimSkip; }
    // Changes the flag alone: an animation that is already playing keeps its speed, unlike with
    // SkipAnimation().
    void SetIsAnimSkip(bool skip) { isAnimSkip = skip; }
    bool IsShared() const { return isShared; }
    ViewMode GetViewMode() const { return viewMode; }
    float ClearAnimWait() const { return clearAnimWait; }
    // Returns a reference to the member, so copy the pointer if the mission must outlive this
    // widget or a later setMission().
    const std::shared_ptr<Mission>& GetMission() const { return mission; }
    Engine::Vec3 LocalPosition() const;
    void SetLocalPosition(Engine::Vec3 position);

    // Set by the page: the end of the clear celebration, or at once when there is none.
    Action OnEndStarAnim;
    // Animator speed used when skipping; at 100, an animation of 2 s is over in 0.02 s.
    float skipSpeed = 100.0f;

    Engine::Ref<Engine::OpacityGroup> canvasGroup;
    Engine::Ref<Engine::SceneObject> titleMusic;
    Engine::Ref<Engine::SceneObject> titleSecret;
    Engine::Ref<UIMissionMusicTresure> tresureView;
    Engine::Ref<Engine::SceneObject> nodeClear;
    Engine::Ref<Engine::StateAnimator> nodeClearEffect;
    Engine::Ref<Engine::SceneObject> missionCleaar;
    Engine::Ref<Engine::StateAnimator> missionCleaarEffect;
    Engine::Ref<UIMissionMusicClearAnim> clearAnim;
    Engine::Ref<PopUpAnimeParameter> popUpAnim;
    Engine::Ref<Engine::SceneObject> attentionIcon;
    Engine::Ref<Engine::TextWidget> textNotEnoughRank;
    Engine::Ref<Engine::SceneObject> objResult;
    Engine::Ref<Engine::SceneObject> objResultBonus;
    Engine::Ref<Engine::SceneObject> objResultAll;
    Engine::Ref<Engine::SceneObject> objResultRewardItem;
    Engine::Ref<Engine::TextWidget> textProgressMsg;
    Engine::Ref<Engine::TextWidget> textProgressCount;
    Engine::Ref<Engine::TextWidget> textProgressMax;
    Engine::Ref<Engine::SliderWidget> sliderProgress;
    Engine::Ref<Engine::TextWidget> textPlayResult;
    Engine::Ref<Engine::TextWidget> textBonusResult;
    Engine::Ref<Engine::SceneObject> objBonusGrid;
    Engine::Ref<Engine::Transform> transBonusGridTeam;
    Engine::Ref<Engine::Transform> transBonusGridHelper;
    // Template for one row of the costume bonus, instantiated once per matching member.
    std::shared_ptr<Engine::Template> objListBonusPreab;
    Engine::Ref<Engine::SceneObject> objMemberPlus;
    Engine::Ref<Engine::TextWidget> textSliderProgressCount;
    Engine::Ref<Engine::TextWidget> textRewardCount;
    Engine::Ref<Engine::TextWidget> textRewardItemName;
    Engine::Ref<UIImageRootObject> imageReward;

protected:
    void OnDestroy() override;

    std::int64_t currentProgress() const;
    std::int64_t maxProgress() const;
    // The flag is read at the moment of the call, so a pause that has already begun keeps the
    // length it was given.
    float waitFor(float seconds) const { return isAnimSkip ? 0.0f : seconds; }
    void callOnEndStarAnim();
    // The base part of setReceivableReward: the clear mark, unless skipping.
    void showClearMark();

    bool isMissionClearEventEnd = false;
    // True when this play cleared the mission, as opposed to a mission that was complete before
    // it; the subclasses choose between the two displays by it.
    bool isClear = false;
    bool isMoveIn = false;
    bool isAnimSkip = false;
    bool isShared = false;
    float clearAnimWait = 0.0f;
    std::shared_ptr<Mission> mission;
    std::optional<Stage> stage;
    // Objects made at run time, such as the bonus rows, recorded here so the widget can still
    // reach them after they are placed.
    std::vector<Engine::Ref<Engine::SceneObject>> instancedObject;
    std::int32_t missionEffectValue = 0;
    ViewMode viewMode = ViewMode::Normal;
    bool isMissionViewed = false;

private:
    // The routines are static and take a Ref by value: the coroutine frame keeps its own copy,
    // whereas a member coroutine would keep only a bare this pointer.
    static Engine::Routine reveal(Engine::Ref<UIMissionBase> self, Action onFinish);
    static Engine::Routine clearStage(Engine::Ref<UIMissionBase> self, Action onFinish);
    static Engine::Routine clearTimeline(Engine::Ref<UIMissionBase> self, float speed);
};

}  // namespace Brevant::UI::GameResult
