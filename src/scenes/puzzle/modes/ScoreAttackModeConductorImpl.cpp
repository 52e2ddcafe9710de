#include "scenes/puzzle/modes/ScoreAttackModeConductorImpl.h"

#include <utility>

#include "scenes/puzzle/modes/EndRequestLog.h"
#include "scenes/puzzle/modes/ModeServiceCallbacks.h"

namespace Brevant::Scenes::Puzzle {

bool ScoreAttackModeConductorImpl::IsOnePlayMission() const { return true; }

bool ScoreAttackModeConductorImpl::IsNeedUpdateProgress() const { return false; }

void ScoreAttackModeConductorImpl::ExecuteEncore(OnEncore onExecute, std::function<void()> onCancel,
                                                 std::function<void()> onError) {
    auto callbacks = ModeServiceCallbacks::ForEncore(std::move(onExecute), std::move(onCancel), std::move(onError));
    ModeServiceCallbacks::Service::EncoreScoreAttack(stageMstId(), std::move(callbacks.granted),
                                                     std::move(callbacks.refused), std::move(callbacks.failed));
}

void ScoreAttackModeConductorImpl::RequestResult(OnResult onSuccess, OnFailure onFailure) {
    using Response = ModeServiceCallbacks::Service::GameResultRes::ScoreAttack;
    auto [answered, failed] = ModeServiceCallbacks::ForResult<Response>(
        *this, [](const Response& answer) { return answer.resultPuzzle ? &*answer.resultPuzzle : nullptr; },
        std::move(onSuccess), std::move(onFailure));
    ModeServiceCallbacks::Service::ResultScoreAttack(EndRequestLog::Sent(createRequest()), std::move(answered), std::move(failed));
}

GameModeConductorImpl::GameEndRequest::ScoreAttack ScoreAttackModeConductorImpl::createRequest() const {
    return createBaseRequest<GameEndRequest::ScoreAttack>();
}

}  // namespace Brevant::Scenes::Puzzle
