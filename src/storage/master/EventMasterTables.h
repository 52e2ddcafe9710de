#pragma once

#include "engine/core/Session.h"
#include "storage/master/EventMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The event group's tables the player model reads (event runs and their member boosts, the score-attack
// periods), kept in the session over the master manager's own tables (the ones its pass downloads and
// expands); each answers as empty until its expansion.
struct EventMasterTables {
    EventMasterTables();
    EventMasterTables(const EventMasterTables&) = delete;
    EventMasterTables& operator=(const EventMasterTables&) = delete;

    EventCycleMstTable& eventCycles;
    EventEffectMstTable& eventEffects;
    ScoreAttackCycleMstTable& scoreAttackCycles;

    static EventMasterTables& Current() { return Engine::Session::Current().Get<EventMasterTables>(); }
};

}  // namespace Brevant::Data::TypeMap::MasterData
