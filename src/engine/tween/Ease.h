#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The shapes a tween's progress can follow from 0 to 1. Spring, back and elastic overshoot the end on
// the way; bounce stays inside it.
enum class Ease {
    Linear,
    Spring,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Every ease gives 0 at 0 and 1 at 1; progress outside 0..1 is clamped first.
float EaseValue(Ease ease, float progress);

// The value `share` of the way from `from` to `to`: exactly `from` at 0 and exactly `to` at 1, so that
// what eases ends on its target to the last bit.
inline float EaseMix(float from, float to, float share) {
    return from * (1.0f - share) + to * share;
}

// The ease a table names, in the spelling of the tween options: "linear", "spring", "easeInSine" …
// "easeInOutBounce", in any letter case. Nothing for any other name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace Engine
