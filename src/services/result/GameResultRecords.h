/*
 * Describes what comes back when a play ends, in two parallel families: the structs derived from
 * GameResultRes are the answers, and those derived from Parameter are the payloads they hold. The
 * small records nested in GameResultRes are shared by the payloads. The definitions must keep
 * their order: the shared records, Parameter, the payloads, then the answers, since each step
 * needs the earlier types complete.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/AppResPackage.h"
#include "services/basic/BasicDataRecords.h"
#include "services/result/EventData.h"

namespace Brevant::Data::TypeMap::GameResult {

// The answers to the end of a play, one per kind of play, and the records nested in their payloads.
struct GameResultRes : AppResBase {
    // Only declared here: each derives from GameResultRes, which must be complete before it can be
    // a base, and holds a payload defined further down.
    struct Mission;
    struct Macaron;
    struct ScoreAttack;
    struct Tower;

    struct Result {
        std::int32_t rankPoint = 0;
        bool isHighScoreFlag = false;
        // Rewards are bare numbers here and in starUpRewardItem, while a treasureList entry also
        // brings its name, count and category.
        std::vector<std::int32_t> rewardItem;
        std::int32_t star = 0;
        std::vector<std::int32_t> starUpRewardItem;

        SOLVANE_RECORD(Result, rankPoint, isHighScoreFlag, rewardItem, star, starUpRewardItem)
    };

    // A team member after the play.
    struct Member {
        std::int32_t memberId = 0;
        std::int32_t memberLevel = 0;
        std::int32_t memberLimitBreak = 0;
        std::int32_t experience = 0;
        std::int32_t skillActiveLevel = 0;
        std::int32_t skillActiveComa = 0;
        bool isNew = false;
        std::int32_t scoreLevelUp = 0;
        std::int32_t scoreInitial = 0;
        std::int32_t scoreRise = 0;
        std::int32_t experienceNext = 0;

        SOLVANE_RECORD(Member, memberId, memberLevel, memberLimitBreak, experience, skillActiveLevel,
                       skillActiveComa, isNew, scoreLevelUp, scoreInitial, scoreRise, experienceNext)
    };

    struct Daily {
        bool isClear = false;
        std::string actionData;
        std::int32_t missionId = 0;
        std::int32_t dailyStar = 0;

        SOLVANE_RECORD(Daily, isClear, actionData, missionId, dailyStar)
    };

    // The mission figures are 64 bits wide here, while the fields of the same names in
    // EventData::TowerStageData are 32, so copying from here to there can lose the upper bits.
    struct Stage {
        std::int64_t missionNeed = 0;
        std::int64_t missionProgress = 0;
        std::int64_t missionEffectValue = 0;
        std::string userData;
        bool isClear = false;
        bool isFirstClear = false;
        bool isAreaComplete = false;

        SOLVANE_RECORD(Stage, missionNeed, missionProgress, missionEffectValue, userData, isClear,
                       isFirstClear, isAreaComplete)
    };

    // Bundles the daily missions with the stage's progress for the Mission and Tower payloads;
    // Macaron and ScoreAttack hold the daily parts directly and have no Stage.
    struct MissionPackage {
        bool isUpdateDaily = false;
        Basic::DailyMissionCampaign dailyCampaign;
        std::vector<Daily> daily;
        Stage stage;

        SOLVANE_RECORD(MissionPackage, isUpdateDaily, dailyCampaign, daily, stage)
    };

    struct OpenSecretMission {
        std::int32_t stageId = 0;
        std::int32_t missionId = 0;

        SOLVANE_RECORD(OpenSecretMission, stageId, missionId)
    };

    struct TutorialData {
        std::int32_t process = 0;
        bool isClear = false;
        bool isStageClear = false;

        SOLVANE_RECORD(TutorialData, process, isClear, isStageClear)
    };

    struct MiniEvent {
        std::int32_t eventId = 0;
        std::int64_t playScore = 0;
        std::int64_t beforeScore = 0;
        std::int64_t afterScore = 0;
        std::vector<std::int32_t> rewardIdList;

        SOLVANE_RECORD(MiniEvent, eventId, playScore, beforeScore, afterScore, rewardIdList)
    };

    struct ScoreAttackResult {
        struct Reward {
            std::uint64_t totalScore = 0;
            std::int32_t rewardMstId = 0;

            SOLVANE_RECORD(Reward, totalScore, rewardMstId)
        };

        // Signed 32 bits beside an unsigned 64-bit total: in mixed arithmetic score is converted
        // to unsigned, so -1 would become the largest 64-bit value.
        std::int32_t score = 0;
        std::uint64_t totalScore = 0;
        std::vector<Reward> scoreReward;

        SOLVANE_RECORD(ScoreAttackResult, score, totalScore, scoreReward)
    };
};

// The base of the four payloads that answer the end of a play, one per kind of play.
struct Parameter : AppResPackage {
    // Each payload's Type() returns its own value as a constant, so code written for a payload
    // type can choose by kind at compile time.
    enum class ResponseType : std::int32_t { Mission = 0, ScoreAttack = 1, Macaron = 2, Tower = 3 };

    struct TreasureResData {
        std::int32_t itemMstId = 0;
        std::int32_t num = 0;
        std::string itemName;
        std::int32_t itemCategory = 0;

        SOLVANE_RECORD(TreasureResData, itemMstId, num, itemName, itemCategory)
    };
    // Defined after Parameter closes, because a payload derives from it and a base class must be
    // complete.
    struct Mission;
    struct Macaron;
    struct ScoreAttack;
    struct Tower;

    // These four fields are common to every kind of play; the payloads name Parameter as their
    // base in the record macro instead of listing them again.
    std::int32_t boostCount = 0;
    std::int32_t additionalExpHeart = 0;
    std::vector<GameResultRes::MiniEvent> miniEvent;
    std::vector<GameResultRes::Member> member;

    SOLVANE_RECORD(Parameter, boostCount, additionalExpHeart, miniEvent, member)
};

struct Parameter::Mission : Parameter {
    GameResultRes::Result result;
    GameResultRes::MissionPackage mission;
    std::int32_t missionEffectValue = 0;
    std::vector<GameResultRes::OpenSecretMission> openSecretMission;
    // Unset is a state of its own, distinct from tutorial data whose process is 0, so test it
    // before reading.
    std::optional<GameResultRes::TutorialData> tutorialData;
    std::vector<TreasureResData> treasureList;

    // Type() and EventData() are not virtual and Parameter itself has neither, so a caller needs
    // the concrete payload type to reach them.
    static constexpr ResponseType Type() { return ResponseType::Mission; }
    // A mission play has no event data.
    static constexpr const GameResult::EventData* EventData() { return nullptr; }

    SOLVANE_RECORD_DERIVED(Mission, Parameter, result, mission, missionEffectValue, openSecretMission,
                           tutorialData, treasureList)
};

// Here mission is a plain list of Daily, not the MissionPackage that bears the same name in the
// Mission and Tower payloads.
struct Parameter::Macaron : Parameter {
    bool isUpdateDaily = false;
    GameResult::EventData::Macaron eventData;
    std::vector<GameResultRes::Daily> mission;
    Basic::DailyMissionCampaign dailyCampaign;

    static constexpr ResponseType Type() { return ResponseType::Macaron; }
    // Points into this payload and is valid only while the payload lives. The pointer gives the
    // shared member bonuses; the macaron results are reached through eventData. The type is
    // written with GameResult:: because this method's name hides it inside the struct.
    const GameResult::EventData* EventData() const { return &eventData; }

    SOLVANE_RECORD_DERIVED(Macaron, Parameter, isUpdateDaily, eventData, mission, dailyCampaign)
};

struct Parameter::ScoreAttack : Parameter {
    bool isUpdateDaily = false;
    GameResultRes::ScoreAttackResult scoreAttack;
    std::vector<GameResultRes::Daily> mission;
    Basic::DailyMissionCampaign dailyCampaign;

    static constexpr ResponseType Type() { return ResponseType::ScoreAttack; }
    // A score attack has no event data.
    static constexpr const GameResult::EventData* EventData() { return nullptr; }

    SOLVANE_RECORD_DERIVED(ScoreAttack, Parameter, isUpdateDaily, scoreAttack, mission, dailyCampaign)
};

struct Parameter::Tower : Parameter {
    // The MissionPackage below has an isUpdateDaily of its own; they are separate fields, and
    // nothing here keeps them equal.
    bool isUpdateDaily = false;
    GameResult::EventData::Tower eventData;
    GameResultRes::MissionPackage mission;
    std::int32_t totalEventPoint = 0;
    std::int32_t eventPointEffectValue = 0;
    std::vector<TreasureResData> treasureList;

    static constexpr ResponseType Type() { return ResponseType::Tower; }
    const GameResult::EventData* EventData() const { return &eventData; }

    SOLVANE_RECORD_DERIVED(Tower, Parameter, isUpdateDaily, eventData, mission, totalEventPoint,
                           eventPointEffectValue, treasureList)
};

// GameResultRes lists no record fields of its own, so the answers use the plain record macro, not
// the derived one.
struct GameResultRes::Mission : GameResultRes {
    std::optional<Parameter::Mission> resultPuzzle;

    SOLVANE_RECORD(Mission, resultPuzzle)
};

struct GameResultRes::Macaron : GameResultRes {
    std::optional<Parameter::Macaron> resultEventMission;

    SOLVANE_RECORD(Macaron, resultEventMission)
};

struct GameResultRes::ScoreAttack : GameResultRes {
    // Shares its member name with the Mission answer but holds another payload type, so the name
    // alone does not tell the kind of play.
    std::optional<Parameter::ScoreAttack> resultPuzzle;

    SOLVANE_RECORD(ScoreAttack, resultPuzzle)
};

struct GameResultRes::Tower : GameResultRes {
    // Held by value, unlike the payloads of the other three answers: there is no unset state to
    // test, and an unfilled one reads as zeros and empty lists.
    Parameter::Tower resultEventTowerMission;

    SOLVANE_RECORD(Tower, resultEventTowerMission)
};

// Declared beside the results; no call answers with it.
struct GameScoreAttackResultRes {
    // Hides the outer Parameter within this struct and does not derive from it, so it has no
    // Type() or EventData(), and no additionalExpHeart.
    struct Parameter {
        GameResultRes::ScoreAttackResult scoreAttack;
        bool isUpdateDaily = false;
        Basic::DailyMissionCampaign dailyCampaign;
        std::vector<GameResultRes::Daily> mission;
        std::vector<GameResultRes::Member> member;
        std::int32_t boostCount = 0;
        std::vector<GameResultRes::MiniEvent> miniEvent;

        SOLVANE_RECORD(Parameter, scoreAttack, isUpdateDaily, dailyCampaign, mission, member, boostCount,
                       miniEvent)
    };

    Parameter resultPuzzle;

    SOLVANE_RECORD(GameScoreAttackResultRes, resultPuzzle)
};

}  // namespace Brevant::Data::TypeMap::GameResult
