#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"
#include "puzzle/stage/timers/Timer.h"

namespace Brevant::Scenes::Puzzle {

// The one gate taps on the board pass: several parties (the start and end directions, the skills, the
// support skills' board effects, the pause popup) each hold a permission bit, and a tap gets through
// only while all are set. It keeps the first touch of the frame and spaces taps by a cool-down, shorter
// in showtime; while repeated tapping is on it skips the cool-down and pulses while the finger is down.
class PuzzleTapManager {
public:
    enum class TouchState : int32_t { Empty = 0, Game = 1, CenterSkill = 2, SupportSkill = 4, Valid = 7 };
    enum class E_FlickDir : int32_t { eUP = 0, eDOWN = 1, eLEFT = 2, eRIGHT = 3, eMAX = 4 };

    static PuzzleTapManager& Instance();
    PuzzleTapManager();

    // At the start of every play. The tap timer is left alone, so a new gate reports no touch for its
    // first interval.
    void Init();
    // As Init, keeping the permissions and the showtime flag.
    void reset();

    void SetTouchEnable(TouchState state, bool enable);
    // Whether any of the bits is set.
    bool GetTouchState(TouchState state) const;
    void SetTachStateAll(bool enable);
    TouchState SaveTouchState();
    void ResumeTouchState() { touchState_ = tmpState_; }
    bool IsTouch() const { return touchState_ == TouchState::Valid; }
    TouchState State() const { return touchState_; }

    bool IsCoolTime() const { return !tapTimer_.End(); }
    // After a tap hit a piece: the cool-down of the current mode, from now.
    void SetTimer(bool isSet);
    bool IsFever() const { return isFever_; }
    void SetIsFever(bool fever) { isFever_ = fever; }

    bool IsTouchBegin() const { return isTouchBegin_; }
    bool IsPress() const { return isPress_; }
    bool isRelease() const { return isRelease_; }
    bool IsRepeat() const { return isRepeat_; }
    Engine::Vec3 position() const { return touchPos_; }
    int32_t touchCount() const { return touchCount_; }
    E_FlickDir flickDir() const { return flickDir_; }
    Engine::TouchPhase touchPhase() const { return touchPhase_; }
    bool isBegan() const { return touchPhase_ == Engine::TouchPhase::Began; }
    bool isMove() const { return touchPhase_ == Engine::TouchPhase::Moved; }
    bool isStationary() const { return touchPhase_ == Engine::TouchPhase::Stationary; }
    bool isEnded() const { return touchPhase_ == Engine::TouchPhase::Ended; }

    // First in every frame of a play.
    void OnUpdate(float deltaTime);

private:
    void clearTouch();
    void readFirstTouch();
    void pulseRepeat(float deltaTime);

    bool isFever_ = false;
    TouchState touchState_ = TouchState::Valid;
    TouchState tmpState_ = TouchState::Valid;
    bool isTouchBegin_ = false;
    bool isPress_ = false;
    bool isRelease_ = false;
    bool isRepeat_ = false;
    Timer repeatTimer_;
    Engine::Vec3 touchPos_;
    int32_t touchCount_ = 0;
    Engine::TouchPhase touchPhase_ = Engine::TouchPhase::Ended;
    E_FlickDir flickDir_ = E_FlickDir::eMAX;
    Timer tapTimer_;
};

}  // namespace Brevant::Scenes::Puzzle
