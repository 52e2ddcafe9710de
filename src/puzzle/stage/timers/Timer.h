#pragma once

namespace Brevant::Scenes::Puzzle {

// The count-up timer every duration of a play is measured with. Rest is the time counted so far and
// Past the time still left; a step that reaches the end is not clamped, so for one frame Past may be
// negative, and the next step clamps and reports the end. The class-wide gates are the puzzle's pause
// switches: popups, skill directions and the board freeze close and reopen them.
class Timer {
public:
    explicit Timer(float time) : max_(time) {}
    virtual ~Timer() = default;
    Timer(const Timer&) = default;
    Timer& operator=(const Timer&) = default;

    // The end value; with setToEnd the timer has ended at once.
    void Set(float time, bool setToEnd);
    virtual void Reset() { time_ = 0.0f; }
    // Gives `time` seconds back: what the counted time cannot absorb lengthens the end value.
    void AddTime(float time);
    // One step by the frame's scaled time; nothing while not enabled. True once the timer has ended,
    // from the step after the one that reached the end.
    virtual bool Update(float deltaTime, bool enable);

    float Max() const { return max_; }
    float Rest() const { return time_; }
    float Past() const { return max_ - time_; }
    float RestRate() const { return max_ == 0.0f ? 0.0f : time_ / max_; }
    float PastRate() const { return max_ == 0.0f ? 1.0f : (max_ - time_) / max_; }
    bool End() const { return time_ >= max_; }

    // Open while the play may run.
    static bool IsTimerUpdate();
    static void SetIsTimerUpdate(bool open);
    // Closed while a support skill's own direction runs.
    static bool IsTimerUpdateSupport();
    static void SetIsTimerUpdateSupport(bool open);
    // Copies the pause popup and the end of a skill direction keep of the two gates.
    static bool TmpTimerUpdate();
    static void SetTmpTimerUpdate(bool open);
    static bool TmpTimerUpdateSupport();
    static void SetTmpTimerUpdateSupport(bool open);

protected:
    bool step(float deltaTime);

private:
    float time_ = 0.0f;
    float max_ = 0.0f;
};

}  // namespace Brevant::Scenes::Puzzle
