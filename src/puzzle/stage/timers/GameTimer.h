#pragma once

#include "puzzle/stage/timers/Timer.h"

namespace Brevant::Scenes::Puzzle {

// A timer of the play itself. It has no enable flag: it is held only by the board freeze's
// PauseUpdateTimer, which holds even an ended timer, so a held timer reports false. Its own steps hide
// the base's on purpose, so that no caller can step it past the hold with an enable flag.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
class GameTimer : public Timer {
public:
    explicit GameTimer(float time) : Timer(time) {}

    bool Update(float deltaTime);

    static bool PauseUpdateTimer();
    static void SetPauseUpdateTimer(bool hold);
    // The board runs the tutorial.
    static bool IsTutorial();
    static void SetIsTutorial(bool tutorial);
};
#pragma GCC diagnostic pop

}  // namespace Brevant::Scenes::Puzzle
