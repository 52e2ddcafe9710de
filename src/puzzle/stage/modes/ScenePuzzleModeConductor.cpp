/*
 * Picks the implementation of the model's game mode and forwards the scene's questions and
 * requests to it. The implementation comes from a maker bound through BindImplMaker() and is
 * created in the constructor, so the binding has to come first. If none results, the conductor
 * stays usable: questions answer false and requests go straight to their failure callback.
 */
#include "puzzle/stage/modes/ScenePuzzleModeConductor.h"

#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "puzzle/stage/ScenePuzzleModel.h"

namespace Brevant::Scenes::Puzzle {
namespace {

using Extensions::ActionExtension;

// Bound once by the composition root, for the whole process.
ScenePuzzleModeConductor::ImplMaker& implMaker() {
    static ScenePuzzleModeConductor::ImplMaker maker;
    return maker;
}

std::string modeName(Define::GameDefine::GameMode mode) {
    using Mode = Define::GameDefine::GameMode;
    switch (mode) {
        case Mode::None: return "None";
        case Mode::ScoreAttack: return "ScoreAttack";
        case Mode::Mission: return "Mission";
        case Mode::Secret: return "Secret";
        case Mode::Macaron: return "Macaron";
        case Mode::Tower: return "Tower";
        case Mode::Extra: return "Extra";
        case Mode::MacaronBonusStage: return "MacaronBonusStage";
    }
    // Reached by a value that matches no case, which is then named by its number.
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

// conductorImpl is made from currentMode, so currentMode has to stay declared before it in the
// class. A null model counts as mode None.
ScenePuzzleModeConductor::ScenePuzzleModeConductor(ScenePuzzleModel* model, BlockManagerWithTap* board)
    : currentMode(model ? model->GameMode : GameMode::None), conductorImpl(createConductorImpl(currentMode)) {
    if (conductorImpl) {
        conductorImpl->Init(model, board);
    }
}

// Replaces the maker for conductors built later; an existing one keeps its implementation.
void ScenePuzzleModeConductor::BindImplMaker(ImplMaker maker) { implMaker() = std::move(maker); }

std::unique_ptr<GameModeConductorImpl> ScenePuzzleModeConductor::createConductorImpl(GameMode mode) {
    // Calling an empty std::function would throw, so an unbound maker is treated like an unknown
    // mode.
    auto impl = implMaker() ? implMaker()(mode) : nullptr;
    if (!impl) {
        Debug::Assert(false, "Invalid GameMode [" + modeName(mode) + "]");
    }
    return impl;
}

bool ScenePuzzleModeConductor::IsOnePlayMission() const {
    return conductorImpl && conductorImpl->IsOnePlayMission();
}

bool ScenePuzzleModeConductor::IsNeedUpdateProgress() const {
    return conductorImpl && conductorImpl->IsNeedUpdateProgress();
}

void ScenePuzzleModeConductor::ExecuteEncore(GameModeConductorImpl::OnEncore onExecute,
                                             std::function<void()> onCancel, std::function<void()> onError) {
    if (!conductorImpl) {
        // Counts as a failed request, not a refusal, so onCancel stays silent.
        ActionExtension::SafeCall(onError);
        return;
    }
    conductorImpl->ExecuteEncore(std::move(onExecute), std::move(onCancel), std::move(onError));
}

void ScenePuzzleModeConductor::RequestResult(GameModeConductorImpl::OnResult onSuccess,
                                             GameModeConductorImpl::OnFailure onFailure) {
    if (!conductorImpl) {
        ActionExtension::SafeCall(onFailure);
        return;
    }
    conductorImpl->RequestResult(std::move(onSuccess), std::move(onFailure));
}

}  // namespace Brevant::Scenes::Puzzle
