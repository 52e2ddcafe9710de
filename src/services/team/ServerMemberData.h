#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "services/exchange/ExchangeBoothMessages.h"
#include "services/result/GameResultRecords.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::TypeMap::Member {

// One owned member, as the team-formation load sends it.
struct ServerMemberData : PrimaryRecord<ServerMemberData, std::int32_t> {
    // Declared beside the member; the team-formation load carries placements as UserCardDeckData rows.
    struct UserCardDeckData : PrimaryRecord<UserCardDeckData, std::int32_t> {
        std::int32_t teamNo = 0;
        std::int32_t positionId = 0;
        std::int32_t userCardId = 0;

        SOLVANE_RECORD(UserCardDeckData, teamNo, positionId, userCardId)
        SOLVANE_PRIMARY_KEY(UserCardDeckData, teamNo)
    };

    std::int32_t memberId = 0;
    std::int32_t memberLevel = 0;
    std::int32_t memberLimitBreak = 0;  // level-cap breaks done
    std::int32_t experience = 0;
    std::int32_t limitLevel = 0;  // the level cap now
    std::int32_t nextExperience = 0;
    std::int32_t skillActiveLevel = 0;
    std::int32_t skillActiveExperience = 0;
    std::int32_t skillActiveComa = 0;  // center skill pieces held
    bool isNew = false;

    ServerMemberData() = default;
    // The member as a play's result reports it; what the result does not carry stays 0.
    explicit ServerMemberData(const GameResult::GameResultRes::Member& played)
        : memberId(played.memberId),
          memberLevel(played.memberLevel),
          memberLimitBreak(played.memberLimitBreak),
          experience(played.experience),
          nextExperience(played.experienceNext),
          isNew(played.isNew) {}
    // The member an exchange-booth ticket bought, new to the player; its level is the center skill's
    // the exchange reports, and the rest stays 0.
    explicit ServerMemberData(const Exchange::MerchandiseMemberData& bought)
        : memberId(bought.memberId), memberLevel(bought.level), isNew(true) {}

    SOLVANE_RECORD(ServerMemberData, memberId, memberLevel, memberLimitBreak, experience, limitLevel,
                   nextExperience, skillActiveLevel, skillActiveExperience, skillActiveComa, isNew)
    SOLVANE_PRIMARY_KEY(ServerMemberData, memberId)
};

// One saved team.
struct ServerTeamData : PrimaryRecord<ServerTeamData, std::int32_t> {
    std::int32_t teamNo = 0;
    std::string teamName;
    std::int32_t centerId = 0;  // the leader's member id
    std::int32_t support1Id = 0;
    std::int32_t support2Id = 0;

    SOLVANE_RECORD(ServerTeamData, teamNo, teamName, centerId, support1Id, support2Id)
    SOLVANE_PRIMARY_KEY(ServerTeamData, teamNo)
};

}  // namespace Brevant::Data::TypeMap::Member
