#pragma once

#include <cstdint>
#include <functional>

#include "puzzle/stage/timers/Timer.h"

namespace Brevant::Scenes::Puzzle {

// The special skill's cool-down: counts the play's running time up to the cool time, reports its
// progress every frame it may run and reports once when it has filled. The board freeze holds it.
class UnlockTimer : public Timer {
public:
    // A play without a special skill: it never fills and never reports.
    class Null;

    explicit UnlockTimer(int32_t coolTime);

    // The counted time in seconds.
    std::function<void(float)> OnUpdate;
    std::function<void()> OnFill;
    int32_t DefaultCoolTime = 0;
    // The result of the last step the timer was allowed to run: true while full.
    bool LastResult = false;

    // Full from now; the next allowed step reports the fill.
    void ForceUnlock();
    // Counting from 0 again, reported at once.
    void Reset() override;
    // One frame: counts and reports only while `enable` and no freeze holds the cool-down.
    bool Update(float deltaTime, bool enable) override;
    void Dispose();
};

class UnlockTimer::Null : public UnlockTimer {
public:
    Null();
    bool Update(float deltaTime, bool enable) override;
};

}  // namespace Brevant::Scenes::Puzzle
