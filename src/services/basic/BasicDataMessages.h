#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/basic/GetBasicDataAfterPuzzle.h"
#include "services/basic/GetBasicDataEverytime.h"
#include "services/basic/GetBasicDataFirst.h"
#include "services/basic/GetBasicDataItem.h"

namespace Brevant::Data::TypeMap::Basic {

// The first and the item calls go out as the empty request; their request records carry nothing.
struct GetBasicDataFirstReq {
    SOLVANE_RECORD(GetBasicDataFirstReq)
};

struct GetBasicDataEverytimeReq {
    std::optional<std::string> accessToken;  // the stored social-network pair; unset when none is linked
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(GetBasicDataEverytimeReq, accessToken, accessTokenSecret)
};

struct GetBasicDataAfterPuzzleReq {
    std::int32_t stageType = 0;  // of the play just ended: normal 1, extra 2, collaboration 3

    SOLVANE_RECORD(GetBasicDataAfterPuzzleReq, stageType)
};

struct GetBasicDataItemReq {
    SOLVANE_RECORD(GetBasicDataItemReq)
};

struct GetBasicDataFirstRes : AppResBase {
    First::GetBasicDataFirst getBasicDataFirst;

    SOLVANE_RECORD(GetBasicDataFirstRes, getBasicDataFirst)
};

struct GetBasicDataEverytimeRes : AppResBase {
    Everytime::GetBasicDataEverytime getBasicDataEverytime;

    SOLVANE_RECORD(GetBasicDataEverytimeRes, getBasicDataEverytime)
};

struct GetBasicDataAfterPuzzleRes : AppResBase {
    AfterPuzzle::GetBasicDataAfterPuzzle getBasicDataAfterPuzzle;

    SOLVANE_RECORD(GetBasicDataAfterPuzzleRes, getBasicDataAfterPuzzle)
};

struct GetBasicDataItemRes : AppResBase {
    Item::GetBasicDataItem getBasicDataItem;

    SOLVANE_RECORD(GetBasicDataItemRes, getBasicDataItem)
};

}  // namespace Brevant::Data::TypeMap::Basic
