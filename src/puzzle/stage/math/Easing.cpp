/*
 * Plain interpolation formulas without state; only Linear clamps its fraction, the others use it
 * as given.
 */
#include "puzzle/stage/math/Easing.h"

#include <algorithm>

namespace Brevant::Scenes::Puzzle {

float Easing::Linear(float start, float end, float value) {
    const float t = std::clamp(value, 0.0f, 1.0f);
    return start + (end - start) * t;
}

float Easing::Clerp(float start, float end, float value) {
    constexpr float half = 180.0f;
    constexpr float full = 360.0f;
    const float difference = end - start;
    // From 350 to 10 the difference is -340, so the angle goes up by 20: halfway gives 360 and the
    // end 370, not 10.
    if (difference < -half) {
        return start + (full - start + end) * value;
    }
    if (difference > half) {
        return start - (full - end + start) * value;
    }
    return start + difference * value;
}

float Easing::QuadIn(float start, float end, float value) {
    return (end - start) * value * value + start;
}

// Halfway from 0 to 10 gives 7.5, against 2.5 for QuadIn.
float Easing::QuadOut(float start, float end, float value) {
    return -(end - start) * value * (value - 2.0f) + start;
}

}  // namespace Brevant::Scenes::Puzzle
