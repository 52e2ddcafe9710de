#pragma once

#include "puzzle/stage/modes/GameModeConductorImpl.h"

namespace Brevant::Scenes::Puzzle {

// Score attack: the weekly score is played once and counts no in-stage mission.
class ScoreAttackModeConductorImpl : public GameModeConductorImpl {
public:
    bool IsOnePlayMission() const override;
    bool IsNeedUpdateProgress() const override;
    void ExecuteEncore(OnEncore onExecute, std::function<void()> onCancel,
                       std::function<void()> onError) override;
    void RequestResult(OnResult onSuccess, OnFailure onFailure) override;

    GameEndRequest::ScoreAttack createRequest() const;
};

}  // namespace Brevant::Scenes::Puzzle
