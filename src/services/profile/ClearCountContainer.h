#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"

namespace Brevant::Data::Record::Profile {

// The missions a player has cleared on one stage.
struct ClearCountData {
    std::int32_t stageId = 0;
    std::int32_t clearNum = 0;

    SOLVANE_RECORD(ClearCountData, stageId, clearNum)
};

// A profile's cleared missions, per kind of mission.
struct ClearCountContainer {
    std::vector<ClearCountData> stage;
    std::vector<ClearCountData> secret;
    std::vector<ClearCountData> ex;

    SOLVANE_RECORD(ClearCountContainer, stage, secret, ex)
};

class ClearCountContainerExtension {
public:
    // The missions cleared over all stages of the list.
    static std::int32_t GetClearNum(const std::vector<ClearCountData>& counts);
};

}  // namespace Brevant::Data::Record::Profile
