#pragma once

#include "services/result/GameResultRecords.h"
#include "services/team/ServerMemberData.h"

namespace Brevant::App::ClientData {

// Puts a play's result for one member onto the stored member record. Only the fields both records
// share are copied: the cap, the next level's experience and the skill experience keep their values.
class GameResultResExt {
public:
    static void UpdateFrom(Data::TypeMap::Member::ServerMemberData& data,
                           const Data::TypeMap::GameResult::GameResultRes::Member& source) {
        data.memberId = source.memberId;
        data.memberLevel = source.memberLevel;
        data.memberLimitBreak = source.memberLimitBreak;
        data.experience = source.experience;
        data.skillActiveLevel = source.skillActiveLevel;
        data.skillActiveComa = source.skillActiveComa;
        data.isNew = source.isNew;
    }
};

}  // namespace Brevant::App::ClientData
