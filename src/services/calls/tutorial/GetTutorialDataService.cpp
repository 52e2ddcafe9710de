/*
 * Loads the player's tutorial progress and puts it into the data manager's tutorial state before
 * the caller hears. An answer without tutorial data leaves that state as it was but still reaches
 * onSuccess, so success alone does not mean that progress was applied.
 */
#include "services/calls/tutorial/GetTutorialDataService.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"

namespace Brevant::Data::Service::Tutorial {

namespace {
namespace TutorialRead {

using App::ClientData::TutorialStep;

// Team editing is never held: a player stored there resumes in the game cycle.
void applyProgress(const GetTutorialDataService::Response& answer) {
    if (!answer.getUserTutorialData) {
        return;
    }
    const auto& data = *answer.getUserTutorialData;
    auto step = static_cast<TutorialStep>(data.process);
    if (step == TutorialStep::TeamEdit) {
        step = TutorialStep::GameCycle;
    }
    auto& tutorial = Core::Manager::DataManager::Instance().Tutorial();
    tutorial.SetTutorialStep(step, data.isClear, data.isStageClear);
    // Read back from the tutorial state and not from the local step, so the branch follows what
    // SetTutorialStep left there. Progress stored as TeamEdit arrives here as GameCycle and gets
    // the same three sub-step increments.
    if (tutorial.Tutorialstep() == TutorialStep::GameCycle) {
        for (int i = 0; i < 3; ++i) {
            tutorial.IncrementTutorialSubStep();
        }
    }
}

}  // namespace TutorialRead
}  // namespace

void GetTutorialDataService::GetTutorialData(std::function<void(const std::optional<Response>&)> onSuccess,
                                             ServicePost::OnContainerError<Response> onError) {
    // Progress is applied first, so a callback that picks the next scene from the tutorial state
    // sees the loaded step.
    auto applied = [onSuccess = std::move(onSuccess)](const std::optional<Response>& answer) {
        if (answer) {
            TutorialRead::applyProgress(*answer);
        }
        Extensions::ActionExtension::SafeCall(onSuccess, answer);
    };
    Core::Manager::NetworkManager::Post<Response>(
        Url, ServicePost::PayloadOrFirstError<Response>(std::move(applied), std::move(onError)),
        {.write = true, .insertType = Core::Manager::NetworkManager::InsertType::OrReplace, .async = false});
}

}  // namespace Brevant::Data::Service::Tutorial
