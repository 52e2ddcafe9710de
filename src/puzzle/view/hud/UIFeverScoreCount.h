#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class StateAnimator;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// Showtime's own score: it counts up what showtime earns and, once showtime has ended and every
// pending score has arrived, plays the move that carries the total into the main score; the move's end
// hands the total on.
class UIFeverScoreCount : public Engine::Component {
public:
    using Settle = std::function<void(uint64_t)>;
    static constexpr const char* ColorParameter = "fevercolor";
    static constexpr const char* MoveParameter = "fevermove";
    // "fevermove": no move, the count on show, the move into the main score.
    static constexpr int MoveNone = 0;
    static constexpr int MoveShown = 1;
    static constexpr int MoveToScore = 2;

    Engine::Ref<Engine::StateAnimator> _anim;
    Engine::Ref<Engine::TextWidget> _feverScoreText;

    // A new showtime with its count on show; a total still pending is handed on first.
    void Begin(Settle onSettle);
    // The same without showing the count.
    void SetDidAct(Settle onSettle);
    void End() { _isEndFlg = true; }
    // Called from the end of the move animation.
    void SetMoveAnimEnd() { _isMoveAnimEnd = true; }
    void AddScoreAppoint() { ++_addScoreAppointment; }
    void SubScoreAppoint() { --_addScoreAppointment; }
    void SetTargetScore(uint64_t score) { _targetScore += score; }

    uint64_t CurrentScore() const { return _currentScore; }
    uint64_t TargetScore() const { return _targetScore; }
    // How far one frame moves the count towards a target `gap` away.
    static uint64_t StepFor(uint64_t gap);

protected:
    void OnUpdate() override;
    void OnDestroy() override { _didAct = nullptr; }

private:
    void start(Settle onSettle);
    void settle();
    void countUp();
    void showScore();
    void setParameter(const char* name, int value);

    uint64_t _currentScore = 0;
    uint64_t _targetScore = 0;
    bool _isMoveAnimEnd = false;
    bool _isEndFlg = false;
    int32_t _addScoreAppointment = 0;
    Settle _didAct;
};

}  // namespace Brevant::Scenes::Puzzle
