#include "scenes/pregame/ScenePreGameController.h"

#include <utility>

#include "player/DataManager.h"

namespace Brevant::App::PreGame {

using Args = ScenePreGameController::Args;

Args::Args(Fields fields)
    : FirstTargetUI(fields.firstTarget),
      Music(std::move(fields.music)),
      GameMode(fields.gameMode),
      IsResult(fields.isResult),
      IsSecret(false),
      BoostList(std::move(fields.boostList)),
      basicData(std::move(fields.basicData)),
      IsClear(fields.isClear),
      IsAreaComplete(fields.isAreaComplete),
      stageType(fields.stageType) {}

std::shared_ptr<Args> Args::CreateUnitEdit() {
    return std::shared_ptr<Args>(new Args({.firstTarget = EFirstTargetUI::UnitEdit, .gameMode = Mode::None}));
}

std::shared_ptr<Args> Args::CreatePreGame(std::shared_ptr<ClientData::Music> music,
                                          std::shared_ptr<BoostCount> boostList, Mode gameMode,
                                          std::int32_t stageType, std::shared_ptr<BasicData> basicData,
                                          bool isResult, bool isClear, bool isAreaComplete) {
    return std::shared_ptr<Args>(new Args({.firstTarget = EFirstTargetUI::PreGame,
                                           .music = std::move(music),
                                           .gameMode = gameMode,
                                           .basicData = std::move(basicData),
                                           .boostList = std::move(boostList),
                                           .isResult = isResult,
                                           .isClear = isClear,
                                           .isAreaComplete = isAreaComplete,
                                           .stageType = static_cast<StageType>(stageType)}));
}

std::shared_ptr<Args> Args::CreateEventPage(std::shared_ptr<ClientData::Music> music,
                                            std::shared_ptr<BoostCount> boostList, Mode gameMode,
                                            std::shared_ptr<BasicData> basicData, bool isResult) {
    return std::shared_ptr<Args>(new Args({.firstTarget = EFirstTargetUI::EventMacaron,
                                           .music = std::move(music),
                                           .gameMode = gameMode,
                                           .basicData = std::move(basicData),
                                           .boostList = std::move(boostList),
                                           .isResult = isResult}));
}

std::shared_ptr<Args> Args::CreateTowerEventPage(std::shared_ptr<ClientData::Music> music,
                                                 std::shared_ptr<BoostCount> boostList, Mode gameMode,
                                                 std::shared_ptr<BasicData> basicData, bool isResult) {
    auto args =
        CreateEventPage(std::move(music), std::move(boostList), gameMode, std::move(basicData), isResult);
    args->FirstTargetUI = EFirstTargetUI::EventTower;
    return args;
}

std::shared_ptr<Args> Args::CreateScoreAttack(std::shared_ptr<ClientData::Music> music,
                                              std::shared_ptr<BoostCount> boostList, Mode gameMode,
                                              std::shared_ptr<BasicData> basicData) {
    return std::shared_ptr<Args>(new Args({.firstTarget = EFirstTargetUI::ScoreAttack,
                                           .music = std::move(music),
                                           .gameMode = gameMode,
                                           .basicData = std::move(basicData),
                                           .boostList = std::move(boostList)}));
}

ClientData::Missions& Args::GetMissions() {
    return Core::Manager::DataManager::Instance().GetMissions();
}

}  // namespace Brevant::App::PreGame
