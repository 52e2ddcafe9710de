#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTable.h"

namespace Engine {

class SceneObject;

// What a tween does at its end: stop, start again from the beginning, or turn back.
enum class TweenLoop { None, Loop, PingPong };

// How a tween runs, as opposed to what it changes. A looping tween runs until it is stopped, and its
// completion runs at the end of each pass.
struct TweenOptions {
    std::string name;
    float time = 1.0f;  // seconds of one pass
    // World units (degrees for rotations) per second; when given, the time of a move, scale or rotation
    // follows from its distance.
    std::optional<float> speed;
    float delay = 0.0f;
    Ease ease = Ease::OutExpo;
    TweenLoop loop = TweenLoop::None;
    bool ignoreTimeScale = false;  // runs on unscaled time, at time scale 0 too
    bool isLocal = false;          // moves and rotations in the parent's space
    bool includeChildren = true;   // colour tweens reach the children's colours too
    bool moveToPath = true;        // a path starts from where the object is
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // Reads "name", "time", "speed", "delay", "easetype" (an Ease or its name), "looptype" (a TweenLoop
    // or "none", "loop", "pingPong"), "ignoretimescale", "islocal", "includechildren", "movetopath" and
    // the callbacks "onstart", "onupdate" and "oncomplete": each a std::function<void()>, or the name of an
    // animation event sent to the "…target" object (`object` when not given) with "…params" as its
    // argument. A value of the wrong type is an std::invalid_argument naming its key. The keys of what a
    // tween changes are read by Tweens; those of sound and of looking along the way are not used.
    static TweenOptions FromTable(const TweenTable& table, SceneObject* object);
};

}  // namespace Engine
