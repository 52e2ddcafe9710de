#pragma once

#include "engine/core/Session.h"
#include "storage/master/StageMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The stage and mission tables the player's mission store, stage list and mission records are built
// from, kept in the session; each answers as empty until its expansion.
struct MissionMasterTables {
    StageMstTable stages;
    MissionStageMstTable stageMissions;
    MissionExtraMstTable extraMissions;
    MissionSecretMstTable secretMissions;
    MissionDailyMstTable dailyMissions;
    MissionDailyStandardValueMstTable dailyStandardValues;

    static MissionMasterTables& Current() { return Engine::Session::Current().Get<MissionMasterTables>(); }
};

}  // namespace Brevant::Data::TypeMap::MasterData
