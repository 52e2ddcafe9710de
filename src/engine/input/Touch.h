#pragma once

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during one frame. The position is in screen pixels with the origin at the
// lower left; the finger id stays the same from Began to Ended or Canceled.
struct Touch {
    int fingerId = 0;
    float x = 0.0f;
    float y = 0.0f;
    TouchPhase phase = TouchPhase::Began;

    bool operator==(const Touch&) const = default;
};

}  // namespace Engine
