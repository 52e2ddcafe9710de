#pragma once

#include "engine/core/Session.h"
#include "storage/master/StageMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The stage and mission tables the player's mission store and stage list are built from, kept in the
// session; each answers as empty until its expansion.
struct MissionMasterTables {
    StageMstTable stages;
    MissionStageMstTable stageMissions;
    MissionExtraMstTable extraMissions;

    static MissionMasterTables& Current() { return Engine::Session::Current().Get<MissionMasterTables>(); }
};

}  // namespace Brevant::Data::TypeMap::MasterData
