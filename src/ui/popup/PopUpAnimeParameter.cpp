/*
 * Plays a popup object's entry and exit animations, made of position, scale and opacity tweens
 * picked by group number. StartAnim sets the start pose, registers the object as running in a
 * container shared through the session, and starts the tweens at once or after their delays.
 * playTypes holds one entry per tween not yet ended; when the last goes, the object is
 * unregistered and the end action runs. SkipAnim jumps to the end values and ends the same way.
 * While an object is registered, the container's hook keeps buttons blocked.
 */
#include "ui/popup/PopUpAnimeParameter.h"

#include <algorithm>

#include "engine/core/Session.h"
#include "engine/loop/Time.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/OpacityGroup.h"
#include "foundation/extensions/ActionExtension.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI {
namespace {

template <class List>
bool listHasGroup(const List& list, int groupNo) {
    return std::any_of(list.begin(), list.end(), [groupNo](const auto& t) { return t.GroupNo == groupNo; });
}

}  // namespace

PopUpAnimeParameter::ProgressContainer::ProgressContainer() {
    std::function<bool()>& block = UIButton::IsBlockFunc();
    // The earlier block function is moved into the new one and asked first, so blocks set by
    // others stay in force.
    block = [earlier = std::move(block)] {
        return (earlier && earlier()) || PopUpAnimeParameter::IsProgress();
    };
}

PopUpAnimeParameter::ProgressContainer& PopUpAnimeParameter::progress() {
    return Engine::Session::Current().Get<ProgressContainer>();
}

bool PopUpAnimeParameter::IsProgress() {
    return progress().IsProgress();
}

bool PopUpAnimeParameter::hasGroup(AnimType type, int groupNo) const {
    if (type == AnimType::In) {
        return listHasGroup(AnimData.EntryPosition, groupNo) || listHasGroup(AnimData.EntryScale, groupNo) ||
               listHasGroup(AnimData.EntryAlpha, groupNo);
    }
    return listHasGroup(AnimData.ExitPosition, groupNo) || listHasGroup(AnimData.ExitScale, groupNo) ||
           listHasGroup(AnimData.ExitAlpha, groupNo);
}

bool PopUpAnimeParameter::StartAnim(AnimType type, int groupNo) {
    // A refused start changes nothing and reports no end, so a caller must use the result rather
    // than wait for the end action. The Contains test keeps a second animation from mixing its
    // entries into playTypes.
    if (!hasGroup(type, groupNo) || progress().Contains(GetInstanceID())) {
        return false;
    }
    applyStartPose(type, groupNo);
    enterRunning(type);
    startTweens(type, groupNo);
    return true;
}

// The object shows its start pose at once, even for tweens that wait for a delay.
void PopUpAnimeParameter::applyStartPose(AnimType type, int groupNo) {
    const bool in = type == AnimType::In;
    Engine::Transform* transform = GetTransform();
    for (const auto& t : in ? AnimData.EntryPosition : AnimData.ExitPosition) {
        if (t.GroupNo == groupNo) {
            transform->SetLocalPosition({t.From.x, t.From.y, transform->LocalPosition().z});
        }
    }
    for (const auto& t : in ? AnimData.EntryScale : AnimData.ExitScale) {
        if (t.GroupNo == groupNo) {
            transform->SetLocalScale({t.From.x, t.From.y, transform->LocalScale().z});
        }
    }
    for (const auto& t : in ? AnimData.EntryAlpha : AnimData.ExitAlpha) {
        if (t.GroupNo == groupNo) {
            OnChangeColor(t.From);
        }
    }
}

void PopUpAnimeParameter::enterRunning(AnimType type) {
    progress().Set(GetInstanceID(), type);
    Engine::Ref<PopUpAnimeParameter> self(this);
    onCompleteTween = [self] {
        if (self) {
            // The end action may set the next end action; the running one must outlive that.
            const std::function<void()> end = self->onEnd;
            Extensions::ActionExtension::SafeCall(end);
        }
    };
}

void PopUpAnimeParameter::startTweens(AnimType type, int groupNo) {
    const bool in = type == AnimType::In;
    for (const auto& t : in ? AnimData.EntryPosition : AnimData.ExitPosition) {
        if (t.GroupNo == groupNo) {
            // The added delays apply to position and scale only: a Delay of 0.1 with 0.2 added
            // waits 0.3 seconds, while an opacity tween waits just its own Delay.
            startAfter(t.Delay + addDelayPosition, Action::Position, [this, t] { startPosition(t); });
        }
    }
    for (const auto& t : in ? AnimData.EntryScale : AnimData.ExitScale) {
        if (t.GroupNo == groupNo) {
            startAfter(t.Delay + addDelayScale, Action::Scale, [this, t] { startScale(t); });
        }
    }
    for (const auto& t : in ? AnimData.EntryAlpha : AnimData.ExitAlpha) {
        if (t.GroupNo == groupNo) {
            startAfter(t.Delay, Action::Alpha, [this, t] { startAlpha(t); });
        }
    }
}

// A paused game (time scale 0) would never end a wait on game time, so the wait then runs on real time.
void PopUpAnimeParameter::startAfter(float delay, Action kind, std::function<void()> start) {
    // Entered before the wait, so a delayed tween already counts as unfinished. With opacity at
    // once and position after 0.2 seconds, the end of the opacity tween leaves Position in the
    // list and the animation goes on.
    playTypes.push_back(kind);
    ignoreTimeScale = Engine::Time::TimeScale() <= 0.0f;
    if (delay <= 0.0f) {
        start();
        return;
    }
    // Handles of finished waits are dropped whenever a new one is added, which keeps the list from
    // growing over repeated animations.
    std::erase_if(waits, [](const Engine::RoutineHandle& wait) { return !wait.IsRunning(); });
    waits.push_back(StartRoutine(waitThenStart(delay, ignoreTimeScale, std::move(start))));
}

Engine::Routine PopUpAnimeParameter::waitThenStart(float delay, bool realTime, std::function<void()> start) {
    if (realTime) {
        co_yield Engine::WaitForSecondsRealtime{delay};
    } else {
        co_yield Engine::WaitForSeconds{delay};
    }
    start();
}

Engine::TweenOptions PopUpAnimeParameter::optionsFor(const Data::Tween& tween, Action kind) {
    Engine::TweenOptions options;
    options.time = tween.Duration;
    options.ease = tween.EaseType;
    // Takes the choice made in startAfter, so a tween runs on the same clock as the wait before
    // it.
    options.ignoreTimeScale = ignoreTimeScale;
    options.isLocal = true;
    Engine::Ref<PopUpAnimeParameter> self(this);
    options.onComplete = [self, kind] {
        if (self) {
            self->onTweenEnd(kind);
        }
    };
    return options;
}

void PopUpAnimeParameter::startPosition(const Data::Tween::Postion& tween) {
    // The depth is read when the tween starts and used as its target, so the move changes x and y
    // only.
    float z = GetTransform()->LocalPosition().z;
    Engine::Tweens::MoveTo(GetSceneObject(), {tween.To.x, tween.To.y, z},
                           optionsFor(tween, Action::Position));
}

void PopUpAnimeParameter::startScale(const Data::Tween::Scale& tween) {
    float z = GetTransform()->LocalScale().z;
    Engine::Tweens::ScaleTo(GetSceneObject(), {tween.To.x, tween.To.y, z}, optionsFor(tween, Action::Scale));
}

void PopUpAnimeParameter::startAlpha(const Data::Tween::Alpha& tween) {
    Engine::Ref<PopUpAnimeParameter> self(this);
    Engine::Tweens::Value(
        GetSceneObject(), tween.From, tween.To,
        [self](float value) {
            if (self) {
                self->OnChangeColor(value);
            }
        },
        optionsFor(tween, Action::Alpha));
}

void PopUpAnimeParameter::onTweenEnd(Action kind) {
    auto found = std::find(playTypes.begin(), playTypes.end(), kind);
    // An end that arrives after the list was cleared finds no entry and is ignored, so it cannot
    // finish the animation a second time.
    if (found == playTypes.end()) {
        return;
    }
    // Removes a single entry, so two position tweens in one group need two ends.
    playTypes.erase(found);
    if (playTypes.empty()) {
        // Unregistered before the end action runs, because that action may start the next
        // animation and StartAnim refuses an object still registered.
        progress().Revoke(GetInstanceID());
        // A copy is called, since an animation started from the end action replaces
        // onCompleteTween while it is running.
        const std::function<void()> complete = onCompleteTween;
        Extensions::ActionExtension::SafeCall(complete);
    }
}

void PopUpAnimeParameter::SkipAnim(AnimType type, int groupNo) {
    // Running tweens and waits are stopped first; otherwise they would go on changing the pose set
    // below.
    stopEverything();
    // Sets up the end callback, which may not exist yet if nothing was played before. The group is
    // not checked, so a skip of a group without tweens still reports its end.
    enterRunning(type);
    const bool in = type == AnimType::In;
    Engine::Transform* transform = GetTransform();
    for (const auto& t : in ? AnimData.EntryPosition : AnimData.ExitPosition) {
        if (t.GroupNo == groupNo) {
            transform->SetLocalPosition({t.To.x, t.To.y, 0.0f});
        }
    }
    for (const auto& t : in ? AnimData.EntryScale : AnimData.ExitScale) {
        if (t.GroupNo == groupNo) {
            transform->SetLocalScale({t.To.x, t.To.y, transform->LocalScale().z});
        }
    }
    for (const auto& t : in ? AnimData.EntryAlpha : AnimData.ExitAlpha) {
        if (t.GroupNo == groupNo) {
            OnChangeColor(t.To);
        }
    }
    // One end for the whole skip: a caller waiting for the end is told once.
    progress().Revoke(GetInstanceID());
    const std::function<void()> complete = onCompleteTween;
    Extensions::ActionExtension::SafeCall(complete);
}

void PopUpAnimeParameter::stopEverything() {
    playTypes.clear();
    for (const Engine::RoutineHandle& wait : waits) {
        StopRoutine(wait);
    }
    waits.clear();
    Engine::Tweens::Stop(GetSceneObject());
}

void PopUpAnimeParameter::OnChangeColor(float value) {
    if (Engine::OpacityGroup* group = targetCanvasGroup.Get()) {
        group->SetAlpha(value);
    }
}

// Going inactive ends the tweens and the waits without their ends; the animator must not then hold the
// buttons and the touch gate closed.
void PopUpAnimeParameter::OnDisable() {
    // Disabling only this component while its object stays active leaves the animation running.
    if (GetSceneObject()->ActiveInHierarchy()) {
        return;
    }
    playTypes.clear();
    waits.clear();
    progress().Revoke(GetInstanceID());
}

void PopUpAnimeParameter::OnDestroy() {
    // An object destroyed in mid-animation must leave the shared container, or IsProgress would
    // keep counting it and the buttons would stay blocked.
    progress().Revoke(GetInstanceID());
    onEnd = nullptr;
    onCompleteTween = nullptr;
}

}  // namespace Brevant::UI
