/*
 * Keeps the total and the showtime score apart and reports their sum while showtime points come
 * in. With a total of 1000 and 300 showtime points the listener is told 1300, and
 * AddFeverScoreToTotalScore then makes that the total.
 */
#include "puzzle/stage/counters/ScoreConductor.h"

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::Puzzle {

void ScoreConductor::Init() {
    score_ = 0;
    feverScore_ = 0;
}

void ScoreConductor::Dispose() {
    scoreDirectionEfxFunc = nullptr;
    OnUpdateScore = nullptr;
}

void ScoreConductor::AddTotalScore(uint64_t value) {
    score_ += value;
    Extensions::ActionExtension::SafeCall(OnUpdateScore, score_);
}

void ScoreConductor::AddFeverScore(uint64_t value) {
    feverScore_ += value;
    Extensions::ActionExtension::SafeCall(OnUpdateScore, score_ + feverScore_);
}

void ScoreConductor::AddFeverScoreToTotalScore() {
    // ResetFeverScore must follow before more showtime points are added, or those just moved would
    // be shown twice.
    AddTotalScore(feverScore_);
}

void ScoreConductor::EmitChainScoreDirectionEffect(const stAdditionalScoreParam& param) const {
    Extensions::ActionExtension::SafeCall(scoreDirectionEfxFunc, param);
}

}  // namespace Brevant::Scenes::Puzzle
