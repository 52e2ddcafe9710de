#pragma once

namespace Brevant::Scenes::Puzzle {

// The curves the puzzle's tween actions interpolate along, each from start to end by a fraction. A
// tween made without a curve takes Linear.
class Easing {
public:
    using Func = float (*)(float start, float end, float value);

    // The fraction is clamped to [0, 1].
    static float Linear(float start, float end, float value);
    // An angle in degrees on the 0 to 360 scale, along the shorter arc.
    static float Clerp(float start, float end, float value);
    static float QuadIn(float start, float end, float value);
    static float QuadOut(float start, float end, float value);
};

}  // namespace Brevant::Scenes::Puzzle
