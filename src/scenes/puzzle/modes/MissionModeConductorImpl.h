#pragma once

#include "puzzle/stage/modes/GameModeConductorImpl.h"

namespace Brevant::Scenes::Puzzle {

// The stage, secret and extra missions: the mode's mission decides the one-play rule and the progress,
// which the end request reports.
class MissionModeConductorImpl : public GameModeConductorImpl {
public:
    bool IsOnePlayMission() const override;
    bool IsNeedUpdateProgress() const override;
    void ExecuteEncore(OnEncore onExecute, std::function<void()> onCancel,
                       std::function<void()> onError) override;
    void RequestResult(OnResult onSuccess, OnFailure onFailure) override;

    GameEndRequest::Mission createRequest(std::int32_t secretId, std::int32_t stageId, std::int32_t missionId,
                                          std::int32_t stageType) const;
};

}  // namespace Brevant::Scenes::Puzzle
