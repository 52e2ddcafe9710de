#pragma once

#include "engine/core/Session.h"
#include "storage/master/StageMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The stage and mission tables the player's mission store, stage list and mission records are built from,
// kept in the session over the master manager's own tables (the ones its pass downloads and expands); each
// answers as empty until its expansion.
struct MissionMasterTables {
    MissionMasterTables();
    MissionMasterTables(const MissionMasterTables&) = delete;
    MissionMasterTables& operator=(const MissionMasterTables&) = delete;

    StageMstTable& stages;
    MissionStageMstTable& stageMissions;
    MissionExtraMstTable& extraMissions;
    MissionSecretMstTable& secretMissions;
    // The daily forms are not the manager's (it registers neither): the group keeps its own.
    MissionDailyMstTable dailyMissions;
    MissionDailyStandardValueMstTable dailyStandardValues;

    static MissionMasterTables& Current() { return Engine::Session::Current().Get<MissionMasterTables>(); }
};

}  // namespace Brevant::Data::TypeMap::MasterData
