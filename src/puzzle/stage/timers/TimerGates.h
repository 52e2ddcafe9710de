#pragma once

namespace Brevant::Scenes::Puzzle {

// The class-wide switches of Timer and GameTimer, kept in the session so that every run starts with
// them as a process starts: the two gates open, the copies closed, no hold and no tutorial.
struct TimerGates {
    bool isTimerUpdate = true;
    bool isTimerUpdateSupport = true;
    bool tmpTimerUpdate = false;
    bool tmpTimerUpdateSupport = false;
    bool pauseUpdateTimer = false;
    bool isTutorial = false;

    static TimerGates& Current();
};

}  // namespace Brevant::Scenes::Puzzle
