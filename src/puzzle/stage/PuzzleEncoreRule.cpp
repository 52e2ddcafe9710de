/*
 * Picks a play's encore offer through a chain of early returns: two switches that ignore the
 * score, then one branch by game mode. Score attack compares the score with a share of the week's
 * best, while the mission modes and the tower turn the team into one bonus number and let the
 * current music mission judge it. A mode outside those gets no offer.
 */
#include "puzzle/stage/PuzzleEncoreRule.h"

#include <algorithm>
#include <vector>

#include "player/DataManager.h"
#include "player/Helper.h"
#include "player/Member.h"
#include "player/stages/Music.h"
#include "player/teams/Unit.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "storage/master/queries/StageMstExtension.h"

namespace Brevant::Scenes::Puzzle {
namespace {

constexpr uint64_t kWeeklyEncorePercent = 70;

}  // namespace

PuzzleEncoreRule::Pattern PuzzleEncoreRule::ScoreAttack(bool useScoreItem, uint64_t weeklyHighScore,
                                                        uint64_t score) {
    // With no high score the bar below would be 0, and as no unsigned score is less than 0, even a
    // play that scored nothing would be offered an encore.
    if (weeklyHighScore == 0) {
        return Pattern::eNon;
    }
    const uint64_t played = PuzzleDefine::CalcScore(score, useScoreItem, PuzzleDefine::CalcMode::Sum);
    // Multiplying before dividing keeps the bar exact to the point: a best of 1005 gives 70350 /
    // 100 = 703, so 703 earns the offer and 702 does not.
    return played < weeklyHighScore * kWeeklyEncorePercent / 100 ? Pattern::eNon
                                                                 : Pattern::eOverWeeklyHighScore;
}

PuzzleEncoreRule::Pattern PuzzleEncoreRule::Of(const ScenePuzzleModel& play) {
    if (AppData::SelfEncore()) {
        return Pattern::eSelfEncore;
    }
    if (PuzzleOptions::IsEncoreEnter) {
        return Pattern::eDebug;
    }
    const bool scoreItem = play.HasItem(PuzzleDefine::EPuzzleItem::eScoreUp);
    using Mode = Define::GameDefine::GameMode;
    switch (play.GameMode) {
        case Mode::ScoreAttack:
            // The fever score is added because points of a running showtime join the total only
            // when updateCounters sees that showtime end.
            return ScoreAttack(scoreItem, Core::Manager::DataManager::Instance().User().WeekHighScore,
                               play.GetScore() + play.GetFeverScore());
        case Mode::Mission:
        case Mode::Secret:
        case Mode::Extra:
            return mission(scoreItem, costumeBonus(play));
        case Mode::Tower:
            return mission(scoreItem, towerBoostBonus(play));
        default:
            return Pattern::eNon;
    }
}

int32_t PuzzleEncoreRule::costumeBonus(const ScenePuzzleModel& play) {
    const auto costume = [](const App::ClientData::Member* member) {
        return member ? member->CostumeId() : 0;
    };
    const auto& unit = play.Unit;
    // No lent member leaves its costume slot empty.
    return Data::TypeMap::MasterData::StageMstExtension::GetCostumeBonus(
        play.Music ? &play.Music->StageMst() : nullptr, unit ? costume(unit->Leader()) : 0,
        unit ? costume(unit->Support1()) : 0, unit ? costume(unit->Support2()) : 0,
        play.Helper ? play.Helper->CostumeId() : 0);
}

int32_t PuzzleEncoreRule::towerBoostBonus(const ScenePuzzleModel& play) {
    const auto memberId = [](const App::ClientData::Member* member) {
        return member ? member->MemberId() : 0;
    };
    const auto& unit = play.Unit;
    // A lent member that is not there matches no boost.
    const std::vector<int32_t> team{
        unit ? memberId(unit->Leader()) : 0, unit ? memberId(unit->Support1()) : 0,
        unit ? memberId(unit->Support2()) : 0, play.Helper ? play.Helper->MemberId() : 0};
    int32_t bonus = 100;
    for (const auto& boost : Core::Manager::DataManager::Instance().GetMissions().GetActiveEventBoosts()) {
        // Boosts add up on a base of 100 and count once per matching member: an effect of 20
        // matched by two members gives 140, and a further effect of 10 matched by one gives 150.
        bonus +=
            boost.effect * static_cast<int32_t>(std::count_if(team.begin(), team.end(), [&boost](int32_t id) {
                // Empty team slots hold 0, so without the first test a boost row with member 0
                // would match them.
                return id != 0 && id == boost.memberId;
            }));
    }
    return bonus;
}

PuzzleEncoreRule::Pattern PuzzleEncoreRule::mission(bool scoreItem, int32_t bonus) {
    const auto mission = MissionMng::Instance().GetCurrentMusicMission();
    if (!mission || !mission->IsSatisfyLimitation()) {
        return Pattern::eNon;
    }
    // A negative bonus is raised to 0 before the cast, as it would otherwise turn into a huge
    // unsigned number.
    return mission->IsEncore(scoreItem, static_cast<uint64_t>(std::max(bonus, 0))) ? Pattern::eMissionNorma
                                                                                   : Pattern::eNon;
}

}  // namespace Brevant::Scenes::Puzzle
