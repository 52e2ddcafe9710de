#pragma once

#include <memory>

#include "foundation/defines/GameDefine.h"
#include "framework/navigation/SceneArgs.h"
#include "player/result/GameResult.h"
#include "player/result/Score.h"

namespace Brevant::Scenes::GameResult {

// What the puzzle opens the result scene with: the play's result, its score and the kind of stage.
class SceneGameResultArgs : public Core::Scene::SceneArgs {
public:
    using StageType = Define::GameDefine::StageType;

    SceneGameResultArgs(std::shared_ptr<App::GameResult::GameResult> gameResult,
                        std::shared_ptr<App::GameResult::Score> score, StageType stageType)
        : GameResult(std::move(gameResult)), Score(std::move(score)), stageType(stageType) {}

    std::shared_ptr<App::GameResult::GameResult> GameResult;
    std::shared_ptr<App::GameResult::Score> Score;
    StageType stageType = StageType::Normal;
};

}  // namespace Brevant::Scenes::GameResult
