#pragma once

#include <cstdint>
#include <functional>

#include "player/TutorialStep.h"
#include "services/tutorial/TutorialMessages.h"

namespace Brevant::App::ClientData {

// The beginner tutorial's progress as the server last reported it.
class Tutorial {
public:
    using TutorialStep = ClientData::TutorialStep;
    // The stage of the tutorial puzzle.
    static constexpr std::int32_t TutorialStageId = 20002001;

    // End once the tutorial is finished, whatever step was reported with it.
    TutorialStep Tutorialstep() const { return isClear ? TutorialStep::End : step; }
    bool IsStageClear() const { return isStageClear; }

    // A player reported at the team-edit step resumes at the game cycle.
    void Update(const Data::TypeMap::Tutorial::GetUserTutorialDataRes::GetTutorialData& reported) {
        const auto process = static_cast<TutorialStep>(reported.process);
        step = process == TutorialStep::TeamEdit ? TutorialStep::GameCycle : process;
        isClear = reported.isClear;
        isStageClear = reported.isStageClear;
    }

    // Advances the step by one (past the team-edit step to the game cycle; End finishes the tutorial)
    // and reports it to the server: onEnd once the server took it, else onError. The step stays
    // advanced here either way; the next start reads the server's again.
    void IncrementTutorialStep(std::function<void()> onEnd, std::function<void()> onError);

private:
    TutorialStep step = TutorialStep::None;
    bool isClear = false;
    bool isStageClear = false;
};

}  // namespace Brevant::App::ClientData
