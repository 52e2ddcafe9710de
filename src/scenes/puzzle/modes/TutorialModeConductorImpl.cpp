#include "scenes/puzzle/modes/TutorialModeConductorImpl.h"

#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"

namespace Brevant::Scenes::Puzzle {

bool TutorialModeConductorImpl::IsOnePlayMission() const { return true; }

bool TutorialModeConductorImpl::IsNeedUpdateProgress() const { return false; }

// The tutorial sells no encore: none of the callbacks is ever raised.
void TutorialModeConductorImpl::ExecuteEncore(OnEncore, std::function<void()>, std::function<void()>) {}

// An empty success would leave the result screen without a record, so the tutorial's end fails.
void TutorialModeConductorImpl::RequestResult(OnResult, OnFailure onFailure) {
    Debug::Assert(false, "the tutorial play sends no end request");
    Extensions::ActionExtension::SafeCall(onFailure);
}

}  // namespace Brevant::Scenes::Puzzle
