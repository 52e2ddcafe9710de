/*
 * Pairs empty requests with responses that carry lists of helpers, items or stage scores. The
 * response types take their base from the TypeMap namespace, while they themselves live in
 * Typemap, spelled with a small m.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"

// Home records the server's interface declares and no call sends or receives.
namespace Brevant::Data::Typemap::Home {

// One helper row, used for both lists of GetHelpersRes.
struct GamePrepareResHelper {
    std::string userName;
    std::int64_t userId = 0;
    std::int32_t userRank = 0;
    bool isFollow = false;
    bool isReceiveReward = false;
    std::int32_t memberId = 0;
    std::int32_t memberLevel = 0;
    std::int32_t skillSupportLevel = 0;

    SOLVANE_RECORD(GamePrepareResHelper, userName, userId, userRank, isFollow, isReceiveReward, memberId,
                   memberLevel, skillSupportLevel)
};

struct GetHelpersReq {
    SOLVANE_RECORD(GetHelpersReq)
};

// The base needs its TypeMap qualifier, because Typemap is a different namespace and unqualified
// lookup from here would not search TypeMap.
struct GetHelpersRes : TypeMap::AppResBase {
    std::vector<GamePrepareResHelper> helper;
    std::vector<GamePrepareResHelper> follow;

    SOLVANE_RECORD(GetHelpersRes, helper, follow)
};

struct ServerItemData {
    std::int32_t id = 0;
    std::int32_t typeId = 0;
    std::int32_t count = 0;

    SOLVANE_RECORD(ServerItemData, id, typeId, count)
};

struct GetItemsReq {
    SOLVANE_RECORD(GetItemsReq)
};

// An empty vector is the default, so a response with no items and one never filled look alike.
struct GetItemsRes : TypeMap::AppResBase {
    std::vector<ServerItemData> items;

    SOLVANE_RECORD(GetItemsRes, items)
};

struct StageData {
    std::int32_t id = 0;
    std::int32_t score = 0;

    SOLVANE_RECORD(StageData, id, score)
};

struct GetStageDataReq {
    SOLVANE_RECORD(GetStageDataReq)
};

struct GetStageDataRes : TypeMap::AppResBase {
    std::vector<StageData> stageDatas;

    SOLVANE_RECORD(GetStageDataRes, stageDatas)
};

}  // namespace Brevant::Data::Typemap::Home
