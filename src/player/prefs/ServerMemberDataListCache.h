#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// A copy of one server member record, as the member list cache keeps it.
struct ServerMemberDataCache {
    std::int32_t memberId = 0;
    std::int32_t memberLevel = 0;
    std::int32_t memberLimitBreak = 0;
    std::int32_t experience = 0;
    std::int32_t limitLevel = 0;
    std::int32_t nextExperience = 0;
    std::int32_t skillActiveLevel = 0;
    std::int32_t skillActiveExperience = 0;
    std::int32_t skillActiveComa = 0;
    bool isNew = false;

    SOLVANE_RECORD(ServerMemberDataCache, memberId, memberLevel, memberLimitBreak, experience, limitLevel,
                   nextExperience, skillActiveLevel, skillActiveExperience, skillActiveComa, isNew)
};

// The player's members as the last team load had them, for the title screen's camera page.
class ServerMemberDataListCache : public Common::Utility::StoredValueBase {
public:
    std::vector<ServerMemberDataCache> list;

    SOLVANE_RECORD(ServerMemberDataListCache, list)
    SOLVANE_STORED_KEY(ServerMemberDataListCache, "Brevant.App.ClientData.Prefs.ServerMemberDataListCache")
};

}  // namespace Brevant::App::ClientData::Prefs
