#pragma once

#include "engine/core/Session.h"
#include "storage/master/EventMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The schedule tables the data manager picks the running event and score-attack period from, kept in
// the session so that every reader judges the same rows; each answers as empty until its expansion.
struct EventMasterTables {
    EventCycleMstTable eventCycles;
    ScoreAttackCycleMstTable scoreAttackCycles;

    static EventMasterTables& Current() { return Engine::Session::Current().Get<EventMasterTables>(); }
};

}  // namespace Brevant::Data::TypeMap::MasterData
