#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "player/result/GameResult.h"
#include "player/result/Score.h"
#include "services/game/GameEndRequest.h"

namespace Brevant::Scenes::Puzzle {

class ScenePuzzleModel;

// The close of a play once its time has run out: the last bonus that sets off the bombs left and the
// full skill gauge, the encore's extra time, the showtime's score carried over, and the end report
// with the records it sends.
class PlayEnding {
public:
    // The result record and the score the result screens open with.
    using OnGameResult =
        std::function<void(std::shared_ptr<App::GameResult::GameResult>, const App::GameResult::Score&)>;

    explicit PlayEnding(ScenePuzzleModel& play) : play_(play) {}
    PlayEnding(const PlayEnding&) = delete;
    PlayEnding& operator=(const PlayEnding&) = delete;

    bool IsNeedLastBonusExec() const;
    // Called every frame of the last bonus; true once it has run through.
    bool LastBonusExec(std::function<void(Engine::Vec3)> didEffect,
                       std::function<void(std::function<void()>)> didSkillEffect);
    bool LastBonusBegun() const { return lastBonusBegun_; }
    void ForceEndFever();
    void AddFeverScoreToScore();
    void EncoreSetting();
    // The play is over without a further encore: the cards that fire at the end, and every card still
    // ready, are granted.
    void OnPlayEnd();

    uint64_t GetBoostScore() const;
    // Reports the play through the mode's conductor: the result and score reach onSuccess, and an end
    // the server did not accept (or a play without a conductor) reaches onFailure instead.
    void TransmitGameResult(OnGameResult onSuccess, std::function<void()> onFailure);
    // The macarons destroyed in the play, 0 when no macaron event runs.
    int32_t GetMacaronCount() const;
    // The team's cards, leader's first, each with whether its card skill fired in the play.
    std::vector<Data::TypeMap::Game::CardLogData> GenerateCardLogDataList() const;
    std::vector<Data::TypeMap::Game::ChainCount> GetChainCountArray() const;

private:
    Engine::Routine lastBonusRoutine(std::function<void(Engine::Vec3)> didEffect,
                                     std::function<void(std::function<void()>)> didSkillEffect);
    void requestResultBackground() const;
    void useTutorialMissionStage();

    ScenePuzzleModel& play_;
    bool lastBonusBegun_ = false;
    bool lastBonusEnded_ = false;
};

}  // namespace Brevant::Scenes::Puzzle
