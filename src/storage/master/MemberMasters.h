#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "storage/master/MasterDataTable.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::TypeMap::MasterData {

// The master tables of characters, costumes, members, their levels and skills, and the team bonuses.

// One row per character; a zero end of the random-pick window leaves that end open.
struct PersonalMst : PrimaryRecord<PersonalMst, std::int32_t> {
    std::int32_t personalMstId = 0;
    std::string personalName;
    std::int32_t groupId = 0;
    std::int32_t unitId = 0;
    std::int32_t classId = 0;
    std::int32_t officialNo = 0;
    Solvane::DateTime randomSelectStartTime;
    Solvane::DateTime randomSelectEndTime;

    SOLVANE_RECORD(PersonalMst, personalMstId, personalName, groupId, unitId, classId, officialNo,
                   randomSelectStartTime, randomSelectEndTime)
    SOLVANE_PRIMARY_KEY(PersonalMst, personalMstId)
};
class PersonalMstTable : public MasterDataTable<PersonalMst> {};

struct CostumeMst : PrimaryRecord<CostumeMst, std::int32_t> {
    std::int32_t costumeMstId = 0;
    std::string costumeName;

    SOLVANE_RECORD(CostumeMst, costumeMstId, costumeName)
    SOLVANE_PRIMARY_KEY(CostumeMst, costumeMstId)
};
class CostumeMstTable : public MasterDataTable<CostumeMst> {};

// One member: a character in one costume.
struct MemberMst : PrimaryRecord<MemberMst, std::int32_t> {
    std::int32_t memberMstId = 0;
    std::int32_t personalMstId = 0;
    std::int32_t costumeMstId = 0;
    std::int32_t scoreInitial = 0;
    std::int32_t scoreRise = 0;
    bool isSkillActiveStep2 = false;
    std::int32_t isRelease = 0;

    SOLVANE_RECORD(MemberMst, memberMstId, personalMstId, costumeMstId, scoreInitial, scoreRise,
                   isSkillActiveStep2, isRelease)
    SOLVANE_PRIMARY_KEY(MemberMst, memberMstId)
};
class MemberMstTable : public MasterDataTable<MemberMst> {};

// One row per member level, keyed by the level; a row with gold marks a level cap.
struct MemberExperienceMst : PrimaryRecord<MemberExperienceMst, std::int32_t> {
    std::int32_t memberExperienceMstId = 0;
    std::int32_t level = 0;
    std::int32_t experience = 0;
    std::int32_t gold = 0;

    SOLVANE_RECORD(MemberExperienceMst, memberExperienceMstId, level, experience, gold)
    SOLVANE_PRIMARY_KEY(MemberExperienceMst, memberExperienceMstId)
};
class MemberExperienceMstTable : public MasterDataTable<MemberExperienceMst> {};

// A member's center skill at one level.
struct SkillActiveMst : PrimaryRecord<SkillActiveMst, std::int32_t> {
    std::int32_t skillActiveMstId = 0;
    std::int32_t memberMstId = 0;
    std::int32_t skillLevel = 0;
    std::int32_t type = 0;
    std::string name;
    std::string explanation;
    std::int32_t num = 0;
    std::string effectData;
    std::string binaryMap;

    SOLVANE_RECORD(SkillActiveMst, skillActiveMstId, memberMstId, skillLevel, type, name, explanation, num,
                   effectData, binaryMap)
    SOLVANE_PRIMARY_KEY(SkillActiveMst, skillActiveMstId)
};
class SkillActiveMstTable : public MasterDataTable<SkillActiveMst> {};

// The skill experience a member's center skill needs for each level.
struct SkillActiveGrowthPatternMst : PrimaryRecord<SkillActiveGrowthPatternMst, std::int32_t> {
    std::int32_t skillActiveGrowthPatternMstId = 0;
    std::int32_t memberMstId = 0;
    std::int32_t level = 0;
    std::int32_t num = 0;

    SOLVANE_RECORD(SkillActiveGrowthPatternMst, skillActiveGrowthPatternMstId, memberMstId, level, num)
    SOLVANE_PRIMARY_KEY(SkillActiveGrowthPatternMst, skillActiveGrowthPatternMstId)
};
class SkillActiveGrowthPatternMstTable : public MasterDataTable<SkillActiveGrowthPatternMst> {};

// A member's support skill at one level.
struct SkillPassiveMst : PrimaryRecord<SkillPassiveMst, std::int32_t> {
    std::int32_t skillPassiveMstId = 0;
    std::int32_t memberMstId = 0;
    std::int32_t level = 0;
    std::int32_t type = 0;
    std::string name;
    std::string explanation;
    std::string motionData;

    SOLVANE_RECORD(SkillPassiveMst, skillPassiveMstId, memberMstId, level, type, name, explanation,
                   motionData)
    SOLVANE_PRIMARY_KEY(SkillPassiveMst, skillPassiveMstId)
};
class SkillPassiveMstTable : public MasterDataTable<SkillPassiveMst> {};

// Team-bonus rates in percent while the window holds; row 0 gives the base rates.
struct TeamBonusMst : PrimaryRecord<TeamBonusMst, std::int32_t> {
    std::int32_t teamBonusMstId = 0;
    std::int32_t groupBonusRate = 0;
    std::int32_t classBonusRate = 0;
    std::int32_t unitBonusRate = 0;
    Solvane::DateTime startTime;
    Solvane::DateTime endTime;

    SOLVANE_RECORD(TeamBonusMst, teamBonusMstId, groupBonusRate, classBonusRate, unitBonusRate, startTime,
                   endTime)
    SOLVANE_PRIMARY_KEY(TeamBonusMst, teamBonusMstId)
};
class TeamBonusMstTable : public MasterDataTable<TeamBonusMst> {};

// Members whose presence switches a team bonus off (a 0 flag).
struct ExclusionTeamBonusMst : PrimaryRecord<ExclusionTeamBonusMst, std::int32_t> {
    std::int32_t exclusionTeamBonusMstId = 0;
    std::int32_t memberMstId = 0;
    std::int32_t useGroupBonus = 0;
    std::int32_t useUnitBonus = 0;
    std::int32_t useClassBonus = 0;

    SOLVANE_RECORD(ExclusionTeamBonusMst, exclusionTeamBonusMstId, memberMstId, useGroupBonus, useUnitBonus,
                   useClassBonus)
    SOLVANE_PRIMARY_KEY(ExclusionTeamBonusMst, exclusionTeamBonusMstId)
};
class ExclusionTeamBonusMstTable : public MasterDataTable<ExclusionTeamBonusMst> {};

// Downloaded and kept, though the client reads none of it.
struct UserRankExperienceMst : PrimaryRecord<UserRankExperienceMst, std::int32_t> {
    std::int32_t rank = 0;
    std::int32_t experience = 0;
    std::int32_t limitBreakId = 0;
    std::int32_t rewardId = 0;

    SOLVANE_RECORD(UserRankExperienceMst, rank, experience, limitBreakId, rewardId)
    SOLVANE_PRIMARY_KEY(UserRankExperienceMst, rank)
};
class UserRankExperienceMstTable : public MasterDataTable<UserRankExperienceMst> {};

}  // namespace Brevant::Data::TypeMap::MasterData
