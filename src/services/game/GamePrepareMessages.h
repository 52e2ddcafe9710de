/*
 * Holds plain data for asking the server to prepare a play and for reading its answer. Each answer
 * wraps its payload in one optional Parameter, whose field is preparePuzzle for the mission and
 * score attack, getHoldingEvent for the macaron event and getHoldingEventTower for the tower.
 * Helper, FollowBonusGold and UserData are nested in GamePrepareRes and used by the other answers
 * too, so GamePrepareRes has to be defined first and a change to them reaches all four modes.
 * Every struct names its fields again in its SOLVANE_RECORD line, so a field added or renamed has
 * to be changed in both places.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/AppResBase.h"
#include "services/AppResPackage.h"
#include "services/basic/BasicDataRecords.h"
#include "services/basic/GetBasicDataEverytime.h"

namespace Brevant::Data::TypeMap::Game {

// The requests and answers of the four prepares of a play: the stage mission, score attack, macaron
// event and tower event, with the helper candidates and the per-mode data of their answers.
struct GamePrepareReq {
    std::int32_t stageId = 0;
    std::int32_t stageType = 0;  // 1 normal, 2 extra, 3 collaboration
    // Optional, so that an absent token stays distinct from an empty one; both tokens start
    // absent.
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(GamePrepareReq, stageId, stageType, accessToken, accessTokenSecret)
};

// Names no event: the eventId and eventType of the answer tell which one the play is prepared for.
struct GameEventPrepareReq {
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(GameEventPrepareReq, accessToken, accessTokenSecret)
};

// Has the same fields as the macaron event's request but is a type of its own, so the compiler
// keeps the two from being mixed up.
struct GameEventTowerPrepareReq {
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(GameEventTowerPrepareReq, accessToken, accessTokenSecret)
};

struct GameScoreAttackReq {
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(GameScoreAttackReq, accessToken, accessTokenSecret)
};

// The parts the prepare's handler applies are optional, so that an answer without one is told from one
// that carried zeros.
struct GamePrepareRes : AppResBase {
    // A player whose member may help in the play.
    struct Helper {
        std::int32_t userId = 0;
        std::string userName;
        std::int32_t userStar = 0;
        std::int32_t titleMstId = 0;
        // Decides which amount of FollowBonusGold fits this helper: with follow 200 and nonFollow
        // 50, true means 200 and false means 50.
        bool isFollow = false;
        bool isGetReward = false;
        Solvane::DateTime lastLoginTime;
        std::int32_t memberId = 0;
        std::int32_t memberLevel = 0;
        std::int32_t skillActiveLevel = 0;

        SOLVANE_RECORD(Helper, userId, userName, userStar, titleMstId, isFollow, isGetReward, lastLoginTime,
                       memberId, memberLevel, skillActiveLevel)
    };

    // Listed by the mission and tower answers; the score attack and macaron event answers have no
    // such list.
    struct PuzzleItem {
        std::int32_t itemMstId = 0;
        std::int32_t itemCategory = 0;
        std::int32_t itemNum = 0;

        SOLVANE_RECORD(PuzzleItem, itemMstId, itemCategory, itemNum)
    };

    // The gold the play brings for its helper.
    struct FollowBonusGold {
        std::int32_t follow = 0;     // a followed player's helper
        std::int32_t nonFollow = 0;  // any other helper

        SOLVANE_RECORD(FollowBonusGold, follow, nonFollow)
    };

    // The three flags are integers here, whereas isClear in the event answers is a bool, so code
    // that handles both kinds has to convert.
    struct SecretMission {
        std::int32_t stageId = 0;
        std::int32_t missionId = 0;
        std::string actionData;
        std::int32_t isFirstPlay = 0;
        std::int32_t isClear = 0;
        std::int32_t isOpen = 0;

        SOLVANE_RECORD(SecretMission, stageId, missionId, actionData, isFirstPlay, isClear, isOpen)
    };

    // The start answer of a play reuses this type for the hearts left after it. With actionNormal
    // 3 and actionNormalToTime 120, the player holds three hearts and gets the next in two
    // minutes.
    struct UserData {
        std::int32_t actionNormal = 0;        // hearts held
        std::int32_t actionNormalToTime = 0;  // seconds until the next heart

        SOLVANE_RECORD(UserData, actionNormal, actionNormalToTime)
    };

    struct Parameter : AppResPackage {
        std::int32_t stageScore = 0;
        std::vector<Basic::StageMissionRecord> stage;
        std::int32_t baseHeartBoostRate = 0;
        Basic::DailyMissionCampaign dailyCampaign;
        std::vector<SecretMission> secretMission;
        std::vector<PuzzleItem> puzzleItem;
        std::vector<Helper> helper;
        FollowBonusGold followBonusGold;
        // A second level of absence: even when the Parameter has arrived, the hearts may be
        // missing. Test this before reading it, since falling back to a default UserData would
        // show a player with 0 hearts.
        std::optional<UserData> userData;

        SOLVANE_RECORD(Parameter, stageScore, stage, baseHeartBoostRate, dailyCampaign, secretMission,
                       puzzleItem, helper, followBonusGold, userData)
    };

    // Empty until an answer brings it. Dereferencing an empty optional is undefined behaviour, so
    // check it before reaching for any field inside.
    std::optional<Parameter> preparePuzzle;

    SOLVANE_RECORD(GamePrepareRes, preparePuzzle)
};

struct GameScoreAttackRes : AppResBase {
    struct Parameter : AppResPackage {
        // Needs the 64 bits: a total of 3,000,000,000 fits here but exceeds the int32 maximum of
        // 2,147,483,647, so keep the type when copying it on.
        std::uint64_t totalScore = 0;  // the player's total of the week
        std::int32_t baseHeartBoostRate = 0;
        Basic::DailyMissionCampaign dailyCampaign;
        std::vector<GamePrepareRes::Helper> helper;
        GamePrepareRes::FollowBonusGold followBonusGold;
        std::optional<GamePrepareRes::UserData> userData;

        SOLVANE_RECORD(Parameter, totalScore, baseHeartBoostRate, dailyCampaign, helper, followBonusGold,
                       userData)
    };

    // Shares its name with the mission's field but holds a different Parameter, one without
    // stages, secret missions or puzzle items.
    std::optional<Parameter> preparePuzzle;

    SOLVANE_RECORD(GameScoreAttackRes, preparePuzzle)
};

// The macaron event's prepare.
struct GameEventPrepareRes : AppResBase {
    using Helper = GamePrepareRes::Helper;

    // Not the same type as the tower's UserMission: this one carries a next time and comes singly,
    // the tower's carries a step and comes as a list. Outside these structs the name has to be
    // qualified.
    struct UserMission {
        std::int32_t missionId = 0;
        std::string actionData;
        bool isClear = false;
        Solvane::DateTime missionNextTime;

        SOLVANE_RECORD(UserMission, missionId, actionData, isClear, missionNextTime)
    };

    struct Reward {
        std::int32_t missionId = 0;
        std::int32_t rewardMstId = 0;
        bool isClear = false;

        SOLVANE_RECORD(Reward, missionId, rewardMstId, isClear)
    };

    // Both lists start empty, so they can be looped over without a check.
    struct MacaronRewardList {
        std::vector<Reward> normalReward;
        std::vector<Reward> extraReward;

        SOLVANE_RECORD(MacaronRewardList, normalReward, extraReward)
    };

    // Rank and score start at 0 and the Parameter holds this as a plain member, so a 0 cannot be
    // told from a value that was never filled in. WeeklyRankingData behaves the same way.
    struct OwnRankingData {
        std::int32_t totalScore = 0;
        std::int32_t rank = 0;

        SOLVANE_RECORD(OwnRankingData, totalScore, rank)
    };

    struct WeeklyRankingData {
        std::int32_t period = 0;
        std::int32_t totalScore = 0;
        std::int32_t rank = 0;

        SOLVANE_RECORD(WeeklyRankingData, period, totalScore, rank)
    };

    // Repeats the event's id and type beside its own mission, so it can be read apart from the
    // Parameter around it. Its missionNextTime is separate from the one in UserMission.
    struct BonusMission {
        std::int32_t eventId = 0;
        std::int32_t eventType = 0;
        std::int32_t missionId = 0;
        std::string missionTitle;
        std::int32_t rewardId = 0;
        std::int32_t appearanceCondition = 0;
        bool isAppearing = false;
        std::int32_t achievementNum = 0;
        std::int32_t missionMax = 0;
        std::int32_t achievementCondition = 0;
        bool isFirstPlayed = false;
        Solvane::DateTime missionNextTime;

        SOLVANE_RECORD(BonusMission, eventId, eventType, missionId, missionTitle, rewardId,
                       appearanceCondition, isAppearing, achievementNum, missionMax, achievementCondition,
                       isFirstPlayed, missionNextTime)
    };

    // Declared by the server's interface; the answer does not carry it.
    struct MissionList {
        std::int32_t eventId = 0;
        std::int32_t missionId = 0;
        std::string comment;
        std::int32_t periodCount = 0;
        std::string actionTarget;
        std::int32_t rewardMstId = 0;

        SOLVANE_RECORD(MissionList, eventId, missionId, comment, periodCount, actionTarget, rewardMstId)
    };

    struct Parameter : AppResPackage {
        std::int32_t eventId = 0;
        std::int32_t eventType = 0;
        std::int32_t baseHeartBoostRate = 0;
        Basic::DailyMissionCampaign dailyCampaign;
        UserMission userMission;
        std::vector<Helper> helper;
        GamePrepareRes::FollowBonusGold followBonusGold;
        // Optional as in the mission's answer, while the rewards, rankings and bonus mission
        // around it are plain members that exist with their defaults whatever the answer carried.
        std::optional<GamePrepareRes::UserData> userData;
        MacaronRewardList rewardList;
        OwnRankingData rankingData;
        WeeklyRankingData weeklyRankingData;
        Basic::Everytime::ChanceTimeData chanceTimeData;
        BonusMission bonusMission;
        bool isRankingRewardPeriod = false;

        SOLVANE_RECORD(Parameter, eventId, eventType, baseHeartBoostRate, dailyCampaign, userMission, helper,
                       followBonusGold, userData, rewardList, rankingData, weeklyRankingData, chanceTimeData,
                       bonusMission, isRankingRewardPeriod)
    };

    std::optional<Parameter> getHoldingEvent;

    SOLVANE_RECORD(GameEventPrepareRes, getHoldingEvent)
};

// The tower event's prepare.
struct GameTowerEventPrepareRes : AppResBase {
    // Kept in a plain list, not keyed by member, so finding a member's effect takes a scan that
    // may find nothing.
    struct EventEffect {
        std::int32_t memberId = 0;
        std::int32_t skillLv = 0;
        std::int32_t effect = 0;
        std::int32_t bonusEffect = 0;
        std::int32_t bonusAreaId = 0;

        SOLVANE_RECORD(EventEffect, memberId, skillLv, effect, bonusEffect, bonusAreaId)
    };

    struct UserMission {
        std::int32_t missionId = 0;
        std::string actionData;
        bool isClear = false;
        std::int32_t step = 0;

        SOLVANE_RECORD(UserMission, missionId, actionData, isClear, step)
    };

    // Completion is a flag of its own and is not worked out here from the step counts. Comparing
    // the counts is no substitute: a default record has 0 of 0 steps, which would look complete
    // while isCompleteHard is false.
    struct HardModeMission {
        std::int32_t areaId = 0;
        bool isCompleteHard = false;
        std::int32_t stepNumClearHard = 0;
        std::int32_t stepNumMaxHard = 0;
        bool isHard = false;

        SOLVANE_RECORD(HardModeMission, areaId, isCompleteHard, stepNumClearHard, stepNumMaxHard, isHard)
    };

    // Unlike the other three Parameters, this one has no dailyCampaign, so code shared between the
    // modes cannot count on that field.
    struct Parameter : AppResPackage {
        std::int32_t eventId = 0;
        std::int32_t eventType = 0;
        std::int32_t baseHeartBoostRate = 0;
        std::int32_t totalEventPoint = 0;
        std::vector<EventEffect> eventEffect;
        std::vector<UserMission> userMissionList;
        std::vector<HardModeMission> hardModeMissionList;
        std::vector<GamePrepareRes::Helper> helper;
        std::vector<GamePrepareRes::PuzzleItem> puzzleItem;
        GamePrepareRes::FollowBonusGold followBonusGold;
        std::optional<GamePrepareRes::UserData> userData;

        SOLVANE_RECORD(Parameter, eventId, eventType, baseHeartBoostRate, totalEventPoint, eventEffect,
                       userMissionList, hardModeMissionList, helper, puzzleItem, followBonusGold, userData)
    };

    std::optional<Parameter> getHoldingEventTower;

    SOLVANE_RECORD(GameTowerEventPrepareRes, getHoldingEventTower)
};

}  // namespace Brevant::Data::TypeMap::Game
