#pragma once

#include <cstdint>
#include <memory>

#include "foundation/defines/GameDefine.h"
#include "framework/navigation/SceneArgs.h"
#include "player/Helper.h"
#include "player/result/Missions.h"
#include "player/stages/Music.h"
#include "player/teams/Unit.h"
#include "scenes/pregame/shared/PuzzleItemList.h"

namespace Brevant::Scenes::Puzzle {

// The start record of one play, built by the pre-game and read once by the puzzle scene's set-up
// (`ScenePuzzle::Args`). The first tutorial play opens the scene without one.
class ScenePuzzleArgs : public Core::Scene::SceneArgs {
public:
    using StageType = Define::GameDefine::StageType;
    using GameModeType = Define::GameDefine::GameMode;

    ScenePuzzleArgs(StageType stageType, std::shared_ptr<App::ClientData::Music> music,
                    std::shared_ptr<App::ClientData::Unit> unit, std::shared_ptr<App::ClientData::Helper> helper,
                    App::PreGame::PuzzleItemList items, App::GameResult::Missions missions, GameModeType gameMode,
                    std::int32_t todayFoundTreasureNum)
        : stageType(stageType),
          Music(std::move(music)),
          Unit(std::move(unit)),
          Helper(std::move(helper)),
          Items(std::move(items)),
          Missions(std::move(missions)),
          GameMode(gameMode),
          TodayFoundTreasureNum(todayFoundTreasureNum) {}

    StageType stageType = StageType::Normal;
    std::shared_ptr<App::ClientData::Music> Music;
    std::shared_ptr<App::ClientData::Unit> Unit;
    std::shared_ptr<App::ClientData::Helper> Helper;
    App::PreGame::PuzzleItemList Items;
    App::GameResult::Missions Missions;
    GameModeType GameMode = GameModeType::None;
    // Mission treasures already found today, from the pre-game's start answer.
    std::int32_t TodayFoundTreasureNum = 0;
    // Whether this play holds a mission treasure, from the same answer.
    bool IsTreasureHolding = false;
};

}  // namespace Brevant::Scenes::Puzzle
