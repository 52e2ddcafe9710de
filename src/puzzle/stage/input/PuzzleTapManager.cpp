/*
 * Boils the engine's first touch down to begin, press and release flags that hold for one frame.
 * OnUpdate does the work: while repeated tapping is off it first runs the cool-down and reports no
 * touch until that ends, then reads the touch if every permission bit is set, then pulses the
 * repeat timer. SetTimer starts a new cool-down and SetTouchEnable moves the bits; the flags
 * follow both at the next OnUpdate.
 */
#include "puzzle/stage/input/PuzzleTapManager.h"

#include "engine/core/Session.h"
#include "engine/input/Input.h"
#include "foundation/log/Debug.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr float kRepeatInterval = 0.05f;
constexpr Engine::Vec3 kNoTouch{-9999.0f, -9999.0f, 0.0f};

int32_t bitsOf(PuzzleTapManager::TouchState state) {
    return static_cast<int32_t>(state);
}

}  // namespace

PuzzleTapManager& PuzzleTapManager::Instance() {
    return Engine::Session::Current().Get<PuzzleTapManager>();
}

PuzzleTapManager::PuzzleTapManager()
    : repeatTimer_(kRepeatInterval), tapTimer_(PuzzleOptions::Current().TapInterval()) {
    Debug::Log("Create InputManger Instance...");
}

void PuzzleTapManager::Init() {
    touchState_ = TouchState::Valid;
    isFever_ = false;
    reset();
}

void PuzzleTapManager::reset() {
    isTouchBegin_ = false;
    isPress_ = false;
    isRelease_ = false;
    clearTouch();
}

void PuzzleTapManager::clearTouch() {
    touchPhase_ = Engine::TouchPhase::Ended;
    touchPos_ = kNoTouch;
    touchCount_ = 0;
}

void PuzzleTapManager::SetTouchEnable(TouchState state, bool enable) {
    // Bits are switched, not counted: from 7, disabling CenterSkill (2) leaves 5 and blocks
    // touches, and one enable restores 7 however often it was disabled.
    const int32_t bits = enable ? bitsOf(touchState_) | bitsOf(state) : bitsOf(touchState_) & ~bitsOf(state);
    touchState_ = static_cast<TouchState>(bits);
}

bool PuzzleTapManager::GetTouchState(TouchState state) const {
    return (bitsOf(touchState_) & bitsOf(state)) != 0;
}

void PuzzleTapManager::SetTachStateAll(bool enable) {
    touchState_ = enable ? TouchState::Valid : TouchState::Empty;
}

PuzzleTapManager::TouchState PuzzleTapManager::SaveTouchState() {
    // There is one slot: a second save before the resume replaces the first.
    tmpState_ = touchState_;
    return tmpState_;
}

void PuzzleTapManager::SetTimer(bool isSet) {
    if (isSet) {
        // The showtime flag is read at this moment; changing it later does not alter a cool-down
        // already running.
        tapTimer_.Set(PuzzleOptions::Current().GetTapInterval(isFever_), false);
    }
}

void PuzzleTapManager::OnUpdate(float deltaTime) {
    if (!AppData::EnableRepeatTap()) {
        tapTimer_.Update(deltaTime, true);
        // A touch that begins during the cool-down loses its begin; if the finger is still down
        // afterwards, it shows up as a press only.
        if (IsCoolTime()) {
            reset();
            return;
        }
    }
    isTouchBegin_ = false;
    isPress_ = false;
    isRelease_ = false;
    if (!IsTouch() || Engine::Input::TouchCount() == 0) {
        clearTouch();
    } else {
        readFirstTouch();
    }
    // Runs after the touch was read, since it tests this frame's isPress_.
    pulseRepeat(deltaTime);
}

void PuzzleTapManager::readFirstTouch() {
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    touchPos_ = {touch.x, touch.y, 0.0f};
    touchPhase_ = touch.phase;
    isTouchBegin_ = touch.phase == Engine::TouchPhase::Began;
    isPress_ = touch.phase == Engine::TouchPhase::Moved || touch.phase == Engine::TouchPhase::Stationary;
    isRelease_ = touch.phase == Engine::TouchPhase::Ended;
}

void PuzzleTapManager::pulseRepeat(float deltaTime) {
    if (!AppData::EnableRepeatTap() || !isPress_) {
        return;
    }
    isRepeat_ = false;
    repeatTimer_.Update(deltaTime, true);
    if (repeatTimer_.End()) {
        isRepeat_ = true;
        repeatTimer_.Reset();
    }
}

}  // namespace Brevant::Scenes::Puzzle
