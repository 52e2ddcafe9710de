#pragma once

#include <vector>

#include "storage/master/queries/EventEffectMstExtension.h"

namespace Brevant::App::ClientData {

// The player's missions, held by the data manager. So far it answers which members the running event
// boosts; the mission lists join it with the mission model.
class Missions {
public:
    using EventEffect = Data::TypeMap::MasterData::EventEffectMstExtension::EventEffect;

    // Read afresh at every call: none in a macaron bonus stage or while no event runs, else the running
    // event's boosts (of the tower area last played in a tower event). The answer is also kept.
    std::vector<EventEffect> GetActiveEventBoosts();
    const std::vector<EventEffect>& CacheActiveEventBoosts() const { return cacheActiveEventBoosts; }

private:
    std::vector<EventEffect> cacheActiveEventBoosts;
};

}  // namespace Brevant::App::ClientData
