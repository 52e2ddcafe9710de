#pragma once

#include <memory>

#include "player/missions/EventMacaronMissions.h"
#include "player/missions/Missions.h"

namespace Brevant::Scenes::Events::Macaron {

// The mission set the macaron page shows: after a play the copy taken before it, so that the rows start
// where the play did, until the count-up moves the page on to the live set.
class UIEventMacaronModel {
public:
    using EventMacaronMissions = App::ClientData::EventMacaronMissions;

    void Init(App::ClientData::Missions& store) {
        Missions = store.CacheEventMacaron ? *store.CacheEventMacaron : store.EventMacaron();
    }
    void UpdateMissions(const EventMacaronMissions& missions) { Missions = missions; }
    std::shared_ptr<App::ClientData::EventMacaronMission> CurrentMission() const { return Missions.CurrentMision(); }

    EventMacaronMissions Missions;
};

}  // namespace Brevant::Scenes::Events::Macaron
