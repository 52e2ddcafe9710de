/*
 * Declares the record that tells the pre-game which panel to open and for which music, mode and
 * play result. The factories are the way to make one, since the constructor is private; they pass
 * their values through the private Fields struct. The members are public and may be changed later,
 * so a holder of the shared pointer sees the present state and not just the opening one.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/defines/GameDefine.h"
#include "framework/navigation/SceneArgs.h"
#include "player/missions/Missions.h"
#include "player/stages/Music.h"
#include "services/basic/GetBasicDataAfterPuzzle.h"
#include "services/boost/FollowerBoostMessages.h"

namespace Brevant::App::PreGame {

// What the pre-game shows first and for which play; made only through its factories. The pre-game
// changes it in place while the player works, so it also says which panel is showing.
class ScenePreGameArgs : public Core::Scene::SceneArgs {
public:
    // The panel to show. PreGame is 0, which is also what a value-initialised target becomes.
    enum class EFirstTargetUI : std::int32_t {
        PreGame = 0,
        ScoreAttack = 1,
        EventMacaron = 2,
        UnitEdit = 3,
        EventTower = 4,
        EventMacaronBonusStage = 5,
    };
    using Mode = Define::GameDefine::GameMode;
    using StageType = Define::GameDefine::StageType;
    using BoostCount = Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes;
    using BasicData = Data::TypeMap::Basic::AfterPuzzle::GetBasicDataAfterPuzzle;

    // Sets nothing but the target and a mode of None. Code that reads Music, BoostList or
    // basicData must allow for null here.
    static std::shared_ptr<ScenePreGameArgs> CreateUnitEdit();
    // The one factory that takes the clear and area-complete flags and the stage type; the others
    // leave these at false, false and Normal.
    static std::shared_ptr<ScenePreGameArgs> CreatePreGame(std::shared_ptr<ClientData::Music> music,
                                                           std::shared_ptr<BoostCount> boostList,
                                                           Mode gameMode, std::int32_t stageType,
                                                           std::shared_ptr<BasicData> basicData,
                                                           bool isResult, bool isClear, bool isAreaComplete);
    static std::shared_ptr<ScenePreGameArgs> CreateEventPage(std::shared_ptr<ClientData::Music> music,
                                                             std::shared_ptr<BoostCount> boostList,
                                                             Mode gameMode,
                                                             std::shared_ptr<BasicData> basicData,
                                                             bool isResult);
    // Takes the same values as CreateEventPage and differs from it in the target alone.
    static std::shared_ptr<ScenePreGameArgs> CreateTowerEventPage(std::shared_ptr<ClientData::Music> music,
                                                                  std::shared_ptr<BoostCount> boostList,
                                                                  Mode gameMode,
                                                                  std::shared_ptr<BasicData> basicData,
                                                                  bool isResult);
    // Never a result's record: the score-attack panel plays no arrival effects.
    static std::shared_ptr<ScenePreGameArgs> CreateScoreAttack(std::shared_ptr<ClientData::Music> music,
                                                               std::shared_ptr<BoostCount> boostList,
                                                               Mode gameMode,
                                                               std::shared_ptr<BasicData> basicData);

    // Changes the target and leaves the music, mode and result flags as they were.
    void SetFirstTargetUI(EFirstTargetUI target) { FirstTargetUI = target; }
    // The running game's mission store.
    static ClientData::Missions& GetMissions();

    EFirstTargetUI FirstTargetUI = EFirstTargetUI::PreGame;
    // Shared with whoever else holds the music, so a change made through it is seen there too. The
    // unit-edit factory leaves it null.
    std::shared_ptr<ClientData::Music> Music;
    Mode GameMode = Mode::None;
    bool IsResult = false;
    // No factory takes this flag. It is false in a new record and becomes true only if someone
    // sets it afterwards.
    bool IsSecret = false;
    std::shared_ptr<BoostCount> BoostList;
    std::shared_ptr<BasicData> basicData;
    bool IsClear = false;
    bool IsAreaComplete = false;
    StageType stageType = StageType::Normal;

private:
    // Named arguments for the constructor. The order of the members matters, since the factories
    // use designated initialisers, which must keep to it; a new member should have a default, so
    // that factories that do not name it still get a known value.
    struct Fields {
        // Has no default of its own: a factory that forgot it would get 0, which is PreGame.
        EFirstTargetUI firstTarget;
        std::shared_ptr<ClientData::Music> music;
        Mode gameMode = Mode::None;
        std::shared_ptr<BasicData> basicData;
        std::shared_ptr<BoostCount> boostList;
        bool isResult = false;
        bool isClear = false;
        bool isAreaComplete = false;
        StageType stageType = StageType::Normal;
    };

    explicit ScenePreGameArgs(Fields fields);
};

}  // namespace Brevant::App::PreGame
