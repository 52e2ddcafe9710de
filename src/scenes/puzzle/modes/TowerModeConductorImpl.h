#pragma once

#include "puzzle/stage/modes/GameModeConductorImpl.h"

namespace Brevant::Scenes::Puzzle {

// The tower event: its current mission decides the one-play rule, its tracked item the progress.
class TowerModeConductorImpl : public GameModeConductorImpl {
public:
    bool IsOnePlayMission() const override;
    bool IsNeedUpdateProgress() const override;
    void ExecuteEncore(OnEncore onExecute, std::function<void()> onCancel,
                       std::function<void()> onError) override;
    void RequestResult(OnResult onSuccess, OnFailure onFailure) override;

    GameEndRequest::EventTower createRequest() const;
};

}  // namespace Brevant::Scenes::Puzzle
