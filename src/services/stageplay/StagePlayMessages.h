#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/IdListText.h"

namespace Brevant::Data::TypeMap::StagePlay {

// The stages the player has played at least once. The list request is the empty request.
struct GetStageIdList : AppResBase {
    std::string getStageIdList;  // the ids as a JSON array text

    // The ids, read from the text once and held after; none when the text is no list of ids.
    const std::optional<std::vector<std::int32_t>>& DecodeStageIdList() {
        return IdListText::DecodeOnce(decodeData, getStageIdList);
    }

    SOLVANE_RECORD(GetStageIdList, getStageIdList, decodeData)

private:
    std::optional<std::vector<std::int32_t>> decodeData;  // the server never sends it
};

struct AddStageIdReq {
    std::int32_t stageId = 0;

    SOLVANE_RECORD(AddStageIdReq, stageId)
};

struct AddStageIdRes : AppResBase {
    std::int32_t addStageId = 0;

    bool IsSuccess() const { return addStageId > 0; }

    SOLVANE_RECORD(AddStageIdRes, addStageId)
};

}  // namespace Brevant::Data::TypeMap::StagePlay
