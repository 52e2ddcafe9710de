#pragma once

#include "puzzle/stage/modes/GameModeConductorImpl.h"

namespace Brevant::Scenes::Puzzle {

// The first tutorial play: its mission is played once, nothing is bought and nothing reported, so its end
// is a failure the scene closes the play on.
class TutorialModeConductorImpl : public GameModeConductorImpl {
public:
    bool IsOnePlayMission() const override;
    bool IsNeedUpdateProgress() const override;
    void ExecuteEncore(OnEncore onExecute, std::function<void()> onCancel,
                       std::function<void()> onError) override;
    void RequestResult(OnResult onSuccess, OnFailure onFailure) override;
};

}  // namespace Brevant::Scenes::Puzzle
