#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "player/missions/EventTowerMission.h"
#include "player/prefs/TowerEventOption.h"
#include "scenes/events/shared/tower/SceneEventTowerView.h"
#include "scenes/events/shared/tower/TowerView.h"
#include "scenes/events/shared/tower/TowerViewArea.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// What the tower page shows, built from the event's missions as the tower prepare left them: the spots
// of an area, the area buttons, a mission's panel, and the choice the device keeps for the event.
// Normal area N holds the missions of area id N, its hard copy those of area id N + 100.
class TowerPageData {
public:
    using MissionList = std::vector<std::shared_ptr<App::ClientData::EventTowerMission>>;

    // The area id the missions of the area carry.
    static std::int32_t FindAreaId(std::int32_t areaId, bool isHard);
    // The ids before the area's block: a mission's number inside the area is its id minus this.
    static std::int32_t AreaOffset(std::int32_t areaId, bool isHard);

    // Every mission played so far and the first one not yet played may be chosen; those past it stay
    // locked.
    static TowerViewArea::ClassData MakeAreaData(const MissionList& missions, std::int32_t areaId, bool isHard);
    // Areas 1 to 3; an area without missions of a kind keeps that kind's defaults.
    static TowerView::ClassData MakeAreaButtonData(const MissionList& missions);
    // The area's first mission when the area holds no mission of that id; none for an empty area.
    static std::optional<SceneEventTowerView::MissionData> MakeMissionData(const MissionList& missions,
                                                                          std::int32_t areaId, bool isHard,
                                                                          std::int32_t missionId);
    // The stored choice for the running event, read anew: a choice of another event is cleared and
    // reads as the default; one never set takes each area's first missions (in memory only: the next
    // choice saves it).
    static App::ClientData::Prefs::TowerEventOption GetTowerEventOption(const MissionList& missions,
                                                                       std::int32_t runningEventId);
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
