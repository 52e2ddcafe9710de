#pragma once

#include "engine/core/Session.h"
#include "storage/master/EventMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The event group's tables the player model reads (event runs and their member boosts), kept in the
// session; each answers as empty until its expansion.
struct EventMasterTables {
    EventCycleMstTable eventCycles;
    EventEffectMstTable eventEffects;

    static EventMasterTables& Current() { return Engine::Session::Current().Get<EventMasterTables>(); }
};

}  // namespace Brevant::Data::TypeMap::MasterData
