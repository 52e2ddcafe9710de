/*
 * Each lookup hands the table one test and returns the row it picks, or an empty pointer when none
 * passes. The methods differ in what they test: the open window at a moment the caller gives, the
 * play window at the current time, or an event id with no window. The play-time lookups share one
 * private test, so changing it moves the active, stage and bonus lookups together.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/time/DateTime.h"
#include "storage/master/EventMasters.h"
#include "storage/master/queries/ScheduleWindow.h"

namespace Brevant::Data::TypeMap::MasterData {

// Which event run is open or playing; where windows overlap, the earlier run in table order wins.
class EventCycleMstExtension {
public:
    static constexpr std::int32_t BonusEventType = 4;

    // Reads the open window, not the start and end times that playing() reads, so it can return a
    // run that GetActiveEvent does not.
    static std::shared_ptr<EventCycleMst> GetCurrentEvent(const EventCycleMstTable& table,
                                                          Solvane::DateTime at) {
        return table.GetSingleData([at](const EventCycleMst& row) {
            return ScheduleWindow::Contains(row.eventOpenStartTime, row.eventOpenEndTime, at);
        });
    }
    static std::shared_ptr<EventCycleMst> GetActiveEvent(const EventCycleMstTable& table) {
        return table.GetSingleData([](const EventCycleMst& row) { return playing(row); });
    }
    static std::shared_ptr<EventCycleMst> FindSchedule(const EventCycleMstTable& table,
                                                       std::int32_t stageMstId) {
        return table.GetSingleData(
            [stageMstId](const EventCycleMst& row) { return row.stageMstId == stageMstId && playing(row); });
    }
    // No window is tested, so a run that is over or has yet to start is found too.
    static std::shared_ptr<EventCycleMst> FindByEventId(const EventCycleMstTable& table, std::int32_t eventId) {
        return table.GetSingleData([eventId](const EventCycleMst& row) { return row.eventId == eventId; });
    }
    static std::shared_ptr<EventCycleMst> GetCurrentBonus(const EventCycleMstTable& table) {
        return table.GetSingleData(
            [](const EventCycleMst& row) { return row.eventType == BonusEventType && playing(row); });
    }

private:
    static bool playing(const EventCycleMst& row) {
        return ScheduleWindow::InForceNow(row.eventStartTime, row.eventEndTime);
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
