#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "storage/records/AppRecordBase.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::Record::Card {

// One card the player owns, as the server reports it.
struct CardDataRecord : AppRecordBase {
    std::int32_t userCardId = 0;  // this copy
    std::int64_t cardMstId = 0;
    std::int32_t cardBaseId = 0;
    std::int32_t score = 0;
    std::int32_t level = 0;
    std::int32_t experience = 0;
    std::int32_t passiveSkillLevel = 0;
    std::int32_t specialSkillLevel = 0;
    std::int32_t skillExperience = 0;
    std::int32_t protectedFlag = 0;

    SOLVANE_RECORD(CardDataRecord, userCardId, cardMstId, cardBaseId, score, level, experience,
                   passiveSkillLevel, specialSkillLevel, skillExperience, protectedFlag)
    SOLVANE_PRIMARY_KEY(CardDataRecord, userCardId)
};

}  // namespace Brevant::Data::Record::Card
