#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/time/DateTime.h"
#include "player/missions/MissionWraper.h"
#include "scenes/events/shared/tower/TowerView.h"
#include "scenes/events/shared/tower/TowerViewArea.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The tower page's view: the chosen mission's panel with its progress gauge, the point total, the
// draw tickets, the present badge and the play window, over the area view.
class SceneEventTowerView {
public:
    struct ClassData {
        std::int32_t EventId = 0;
        std::int32_t GachaTicketId = 0;  // 0 or less: the event has no draw
        TowerViewArea::ClassData towerViewAreaData;
        TowerView::ClassData towerViewData;
        bool isEventEnd = false;  // the server time lies outside the play window
        Solvane::DateTime startTime;
        Solvane::DateTime endTime;
    };
    struct MissionData {
        std::int32_t MissionNo = 0;     // the number inside its area
        std::int32_t MissionMstId = 0;  // global id
        std::string Description;        // the mission text with the third target
        std::vector<std::int64_t> ProgressStep;
        std::int32_t step = 0;
        std::int64_t ProgressNow = 0;
        std::int64_t ProgressMax = 0;
        // The third step's reward.
        std::int32_t ItemMstId = 0;
        std::int32_t CardMstId = 0;  // 0 or less: none
        bool isCard = false;
        std::int32_t ItemNum = 0;
        bool isClear = false;
        App::ClientData::Mission::MissionWraper::PeriodType PeriodType =
            App::ClientData::Mission::MissionWraper::PeriodType::Unkown;
    };

    // The present badge's count, none when nothing waits; above 99 "99+".
    static std::optional<std::string> BadgeText(std::int32_t count);
    // A gauge's fill: progress over its goal; a goal of 0 or less shows full.
    static float GaugeValue(std::int64_t progress, std::int64_t goal);
    // The picture of `index` among `count`, held to the last one; none when there are none.
    static std::optional<std::size_t> PictureIndex(std::int32_t index, std::size_t count);
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
