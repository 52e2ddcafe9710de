#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/records/Record.h"
#include "services/basic/BasicDataRecords.h"

namespace Brevant::Data::TypeMap::Basic::AfterPuzzle {

// The stage missions after a play, with the daily campaign beside them.
struct MissionAfterRecord : UserMissionRecord {
    DailyMissionCampaign dailyCampaign;

    SOLVANE_RECORD_DERIVED(MissionAfterRecord, UserMissionRecord, dailyCampaign)
};

// Declared beside the answer; the server does not send it.
using SecretMission = SecretMissionRecord;

struct GetBasicDataAfterPuzzle {
    std::int32_t userRank = 0;
    std::int32_t userRankRatio = 0;
    std::int32_t star = 0;
    std::uint64_t weeklyHighScore = 0;
    std::optional<MissionAfterRecord> userMission;  // the model's parts, optional as in the other answers
    std::vector<PopTitle> popTitles;
    std::optional<PresentData> presentData;

    SOLVANE_RECORD(GetBasicDataAfterPuzzle, userRank, userRankRatio, star, weeklyHighScore, userMission,
                   popTitles, presentData)
};

}  // namespace Brevant::Data::TypeMap::Basic::AfterPuzzle
