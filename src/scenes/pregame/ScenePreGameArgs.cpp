/*
 * Builds the record that opens the pre-game. Each factory names the fields its page needs in a
 * Fields value, leaves the others at their defaults and hands it to the private constructor, which
 * moves the shared pointers into the record. The tower page goes through the event page's factory
 * and changes the target afterwards.
 */
#include "scenes/pregame/ScenePreGameArgs.h"

#include <utility>

#include "player/DataManager.h"

namespace Brevant::App::PreGame {

// Takes Fields by value, so the shared pointers can be moved on without touching their counts.
// IsSecret is not part of Fields and starts false for every record; it can be set on the finished
// record.
ScenePreGameArgs::ScenePreGameArgs(Fields fields)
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

std::shared_ptr<ScenePreGameArgs> ScenePreGameArgs::CreateUnitEdit() {
    // make_shared cannot reach the private constructor, so the record is made with `new` inside a
    // member. Music, boost list and basic data stay null on this path.
    return std::shared_ptr<ScenePreGameArgs>(
        new ScenePreGameArgs({.firstTarget = EFirstTargetUI::UnitEdit, .gameMode = Mode::None}));
}

std::shared_ptr<ScenePreGameArgs> ScenePreGameArgs::CreatePreGame(std::shared_ptr<ClientData::Music> music,
                                                                  std::shared_ptr<BoostCount> boostList,
                                                                  Mode gameMode, std::int32_t stageType,
                                                                  std::shared_ptr<BasicData> basicData,
                                                                  bool isResult, bool isClear,
                                                                  bool isAreaComplete) {
    // The initialisers have to follow the order in which Fields declares its members, or C++20
    // rejects them. The stage type arrives as a plain number and is cast without a range check, so
    // the caller must pass a value of the enum.
    return std::shared_ptr<ScenePreGameArgs>(
        new ScenePreGameArgs({.firstTarget = EFirstTargetUI::PreGame,
                              .music = std::move(music),
                              .gameMode = gameMode,
                              .basicData = std::move(basicData),
                              .boostList = std::move(boostList),
                              .isResult = isResult,
                              .isClear = isClear,
                              .isAreaComplete = isAreaComplete,
                              .stageType = static_cast<StageType>(stageType)}));
}

std::shared_ptr<ScenePreGameArgs> ScenePreGameArgs::CreateEventPage(std::shared_ptr<ClientData::Music> music,
                                                                    std::shared_ptr<BoostCount> boostList,
                                                                    Mode gameMode,
                                                                    std::shared_ptr<BasicData> basicData,
                                                                    bool isResult) {
    // isClear, isAreaComplete and stageType are left out, so an event page starts with false,
    // false and Normal.
    return std::shared_ptr<ScenePreGameArgs>(
        new ScenePreGameArgs({.firstTarget = EFirstTargetUI::EventMacaron,
                              .music = std::move(music),
                              .gameMode = gameMode,
                              .basicData = std::move(basicData),
                              .boostList = std::move(boostList),
                              .isResult = isResult}));
}

std::shared_ptr<ScenePreGameArgs> ScenePreGameArgs::CreateTowerEventPage(
    std::shared_ptr<ClientData::Music> music, std::shared_ptr<BoostCount> boostList, Mode gameMode,
    std::shared_ptr<BasicData> basicData, bool isResult) {
    auto args =
        CreateEventPage(std::move(music), std::move(boostList), gameMode, std::move(basicData), isResult);
    // Everything but the target is the same as for the macaron event, so only this field is
    // replaced.
    args->FirstTargetUI = EFirstTargetUI::EventTower;
    return args;
}

std::shared_ptr<ScenePreGameArgs> ScenePreGameArgs::CreateScoreAttack(
    std::shared_ptr<ClientData::Music> music, std::shared_ptr<BoostCount> boostList, Mode gameMode,
    std::shared_ptr<BasicData> basicData) {
    // isResult is not named and stays false, whatever play came before.
    return std::shared_ptr<ScenePreGameArgs>(new ScenePreGameArgs({.firstTarget = EFirstTargetUI::ScoreAttack,
                                                                   .music = std::move(music),
                                                                   .gameMode = gameMode,
                                                                   .basicData = std::move(basicData),
                                                                   .boostList = std::move(boostList)}));
}

// Returns a reference into the running DataManager and not a copy, so what a caller changes
// through it changes the shared store.
ClientData::Missions& ScenePreGameArgs::GetMissions() {
    return Core::Manager::DataManager::Instance().GetMissions();
}

}  // namespace Brevant::App::PreGame
