#pragma once

#include "puzzle/stage/modes/GameModeConductorImpl.h"

namespace Brevant::Scenes::Puzzle {

// The macaron event and its bonus stage: never an encore, never in-stage progress; the end reports the
// macarons.
class MacaronModeConductorImpl : public GameModeConductorImpl {
public:
    bool IsOnePlayMission() const override;
    bool IsNeedUpdateProgress() const override;
    void ExecuteEncore(OnEncore onExecute, std::function<void()> onCancel,
                       std::function<void()> onError) override;
    void RequestResult(OnResult onSuccess, OnFailure onFailure) override;

    GameEndRequest::Event createRequest() const;
};

}  // namespace Brevant::Scenes::Puzzle
