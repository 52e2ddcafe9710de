#pragma once

#include <functional>

namespace Brevant::Scenes::Puzzle {

// Tells a piece's short tap from a long press by how long the finger stayed down.
class TouchStatus {
public:
    explicit TouchStatus(float secondTap) : SecondTap(secondTap) {}

    void TouchBegin(float deltaTime);
    // Counts the press, up to a little beyond the long-press time; signals a long press once.
    void Press(float deltaTime);
    // A tap when released before the long-press time, else the end of the long press.
    void Release();
    void Reset();

    float SecondTap;
    float accSecond = 0.0f;
    bool isInvokeLongPress = false;
    bool isTouchBegin = false;
    std::function<void()> OnTapRelease;
    // True at the start of a long press, false at its release.
    std::function<void(bool)> OnLongPress;
    std::function<void()> OnLongPressOut;
};

}  // namespace Brevant::Scenes::Puzzle
