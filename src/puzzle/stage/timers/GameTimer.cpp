/*
 * Steps a timer unless the session's hold is on, and reads and writes the session-wide hold and
 * tutorial switches.
 */
#include "puzzle/stage/timers/GameTimer.h"

#include "puzzle/stage/timers/TimerGates.h"

namespace Brevant::Scenes::Puzzle {

bool GameTimer::Update(float deltaTime) {
    // The hold is tested first, so a held count stays put and later resumes there.
    return !PauseUpdateTimer() && step(deltaTime);
}

bool GameTimer::PauseUpdateTimer() {
    return TimerGates::Current().pauseUpdateTimer;
}
void GameTimer::SetPauseUpdateTimer(bool hold) {
    TimerGates::Current().pauseUpdateTimer = hold;
}
bool GameTimer::IsTutorial() {
    return TimerGates::Current().isTutorial;
}
void GameTimer::SetIsTutorial(bool tutorial) {
    TimerGates::Current().isTutorial = tutorial;
}

}  // namespace Brevant::Scenes::Puzzle
