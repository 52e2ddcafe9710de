/*
 * Runs showtime's score from start to hand-over. Begin or SetDidAct clears the count and keeps the
 * callback; OnUpdate counts towards the target and, after End, starts the closing move when
 * nothing is pending. SetMoveAnimEnd then lets the next update settle, which resets the count and
 * passes the total to the callback.
 */
#include "puzzle/view/hud/UIFeverScoreCount.h"

#include "engine/animation/StateAnimator.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/extensions/LongExtension.h"

namespace Brevant::Scenes::Puzzle {

void UIFeverScoreCount::Begin(Settle onSettle) {
    start(std::move(onSettle));
    setParameter(MoveParameter, MoveShown);
}

void UIFeverScoreCount::SetDidAct(Settle onSettle) {
    start(std::move(onSettle));
}

void UIFeverScoreCount::start(Settle onSettle) {
    // A callback still held means the last total was not handed over; settling first keeps it from
    // being wiped below.
    if (_didAct) {
        settle();
    }
    _currentScore = 0;
    _targetScore = 0;
    _isMoveAnimEnd = false;
    _didAct = std::move(onSettle);
    showScore();
}

// Steps shrink with the gap: from 1,200 away the first step is 455, leaving 745, then come steps
// of 45 and, from 99 down, of 5.
uint64_t UIFeverScoreCount::StepFor(uint64_t gap) {
    if (gap <= 99) {
        return 5;
    }
    if (gap < 1'000) {
        return 45;
    }
    return gap <= 9'999 ? 455 : 4'555;
}

void UIFeverScoreCount::OnUpdate() {
    countUp();
    if (_isMoveAnimEnd) {
        settle();
    } else if (_isEndFlg && _addScoreAppointment == 0 && _currentScore == _targetScore) {
        setParameter(MoveParameter, MoveToScore);
    }
}

void UIFeverScoreCount::countUp() {
    if (_targetScore == 0) {
        return;
    }
    const bool counting = _currentScore < _targetScore;
    if (counting) {
        _currentScore += StepFor(_targetScore - _currentScore);
        if (_currentScore >= _targetScore) {
            _currentScore = _targetScore;
        }
        showScore();
    }
    setParameter(ColorParameter, counting ? 1 : 0);
}

void UIFeverScoreCount::settle() {
    // The callback is taken out and the count reset before the call, so a callback that starts a
    // new count does not have it wiped afterwards.
    Settle onSettle = std::move(_didAct);
    _didAct = nullptr;
    const uint64_t total = _targetScore;
    setParameter(MoveParameter, MoveNone);
    _currentScore = 0;
    _targetScore = 0;
    _isMoveAnimEnd = false;
    _isEndFlg = false;
    Extensions::ActionExtension::SafeCall(onSettle, total);
}

void UIFeverScoreCount::showScore() {
    if (Engine::TextWidget* text = _feverScoreText.Get()) {
        text->SetText(Extensions::LongExtension::ToCammaSeparated(_currentScore));
    }
}

void UIFeverScoreCount::setParameter(const char* name, int value) {
    if (Engine::StateAnimator* anim = _anim.Get()) {
        anim->SetInteger(name, value);
    }
}

}  // namespace Brevant::Scenes::Puzzle
