/*
 * Conducts a score attack play, whose rules are fixed answers that need no mission lookup. The
 * encore and the result both go through ModeServiceCallbacks, which turns the service's answers
 * into the scene's callbacks.
 */
#include "scenes/puzzle/modes/ScoreAttackModeConductorImpl.h"

#include <utility>

#include "scenes/puzzle/modes/ModeServiceCallbacks.h"

namespace Brevant::Scenes::Puzzle {

bool ScoreAttackModeConductorImpl::IsOnePlayMission() const { return true; }

bool ScoreAttackModeConductorImpl::IsNeedUpdateProgress() const { return false; }

void ScoreAttackModeConductorImpl::ExecuteEncore(OnEncore onExecute, std::function<void()> onCancel,
                                                 std::function<void()> onError) {
    // The stage id from stageMstId() is the only id this purchase needs.
    ModeServiceCallbacks::BuyEncore(&ModeServiceCallbacks::Service::EncoreScoreAttack, std::move(onExecute),
                                    std::move(onCancel), std::move(onError), stageMstId());
}

void ScoreAttackModeConductorImpl::RequestResult(OnResult onSuccess, OnFailure onFailure) {
    using Response = ModeServiceCallbacks::Service::GameResultRes::ScoreAttack;
    // An answer without resultPuzzle gives a null pointer, which SendResult turns into onFailure.
    ModeServiceCallbacks::SendResult<Response>(
        &ModeServiceCallbacks::Service::ResultScoreAttack, createRequest(), *this,
        [](const Response& answer) { return answer.resultPuzzle ? &*answer.resultPuzzle : nullptr; },
        std::move(onSuccess), std::move(onFailure));
}

GameModeConductorImpl::GameEndRequest::ScoreAttack ScoreAttackModeConductorImpl::createRequest() const {
    // The base request is sent as it is, with no field added for this mode.
    return createBaseRequest<GameEndRequest::ScoreAttack>();
}

}  // namespace Brevant::Scenes::Puzzle
