#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenOptions.h"
#include "foundation/presentation/PopUpAnimData.h"

namespace Engine {
class OpacityGroup;
}

namespace Brevant::UI {

// Plays the entry or exit motion of one object of a popup from its authored data: moves of its local
// position, changes of its local scale and fades of its group's alpha, each after its own delay. While
// any animator runs, every button, the touch gate and the back key are closed.
class PopUpAnimeParameter : public Engine::Component {
public:
    enum class AnimType : int32_t { In = 0, Out = 1 };

    // The running animators, by instance id, with the direction each plays.
    class ProgressContainer {
    public:
        // Closes the buttons while any animator runs.
        ProgressContainer();
        void Set(int key, AnimType type) { progressList[key] = type; }
        void Revoke(int key) { progressList.erase(key); }
        bool Contains(int key) const { return progressList.contains(key); }
        // Asked by every touch, button and back key: a size test and nothing more.
        bool IsProgress() const { return !progressList.empty(); }

        std::unordered_map<int, AnimType> progressList;
    };

    static ProgressContainer& progress();
    static bool IsProgress();

    // Starts the group's tweens of the direction; false when the group has none or this animator runs
    // already (a running animation is never restarted). The object takes its start pose at once.
    bool StartAnim(AnimType type, int groupNo);
    // Puts the group's tweens of the direction at their end values at once, drops the starts still
    // waiting for their delays, and runs OnEnd once.
    void SkipAnim(AnimType type, int groupNo);

    // Runs at each end of an animation; it stays set after it ran.
    const std::function<void()>& OnEnd() const { return onEnd; }
    void SetOnEnd(std::function<void()> callback) { onEnd = std::move(callback); }
    float AddDelayPosition() const { return addDelayPosition; }
    void SetAddDelayPosition(float seconds) { addDelayPosition = seconds; }
    float AddDelayScale() const { return addDelayScale; }
    void SetAddDelayScale(float seconds) { addDelayScale = seconds; }
    // The alpha of targetCanvasGroup, when there is one.
    void OnChangeColor(float value);

    Common::PopUp::PopUpAnimData AnimData;
    Engine::Ref<Engine::OpacityGroup> targetCanvasGroup;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Data = Common::PopUp::PopUpAnimData;
    using Action = Data::Tween::Action;

    bool hasGroup(AnimType type, int groupNo) const;
    void applyStartPose(AnimType type, int groupNo);
    void enterRunning(AnimType type);
    void startTweens(AnimType type, int groupNo);
    void startAfter(float delay, Action kind, std::function<void()> start);
    Engine::Routine waitThenStart(float delay, bool realTime, std::function<void()> start);
    Engine::TweenOptions optionsFor(const Data::Tween& tween, Action kind);
    void startPosition(const Data::Tween::Postion& tween);
    void startScale(const Data::Tween::Scale& tween);
    void startAlpha(const Data::Tween::Alpha& tween);
    void onTweenEnd(Action kind);
    void stopEverything();

    std::function<void()> onEnd;
    std::function<void()> onCompleteTween;
    std::vector<Action> playTypes;
    std::vector<Engine::RoutineHandle> waits;
    float addDelayPosition = 0.0f;
    float addDelayScale = 0.0f;
    bool ignoreTimeScale = false;
};

}  // namespace Brevant::UI
