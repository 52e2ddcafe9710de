/*
 * Chooses the order of the result pages from the play's mode and helper: score attack runs
 * ItemAndScore, ScoreAll, MiniEvent, the other modes Missions, ItemAndScore, MiniEvent, and both
 * go on to GainMemberExp.
 */
#include "scenes/result/SceneGameResult.h"

#include "scenes/result/SceneGameResultArgs.h"

namespace Brevant::Scenes::GameResult {

SceneGameResult::Mode SceneGameResult::GameMode() const {
    return Args->GameResult->GameMode;
}

SceneGameResult::View SceneGameResult::getNextView(View view) const {
    const bool scoreAttack = GameMode() == Mode::ScoreAttack;
    switch (view) {
        case View::None:
            return scoreAttack ? View::ItemAndScore : View::Missions;
        case View::Missions:
            return View::ItemAndScore;
        case View::ItemAndScore:
            return scoreAttack ? View::ScoreAll : View::MiniEvent;
        case View::ScoreAll:
            return View::MiniEvent;
        case View::MiniEvent:
            return View::GainMemberExp;
        case View::GainMemberExp:
            return Args->GameResult->IsNotFollowHelper() ? View::Follow : View::End;
        // Follow and End both lead to End, so stepping on from the last page stays there.
        default:
            return View::End;
    }
}

}  // namespace Brevant::Scenes::GameResult
