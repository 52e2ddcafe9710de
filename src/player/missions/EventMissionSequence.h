#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/time/DateTime.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/queries/EventCycleMstExtension.h"

namespace Brevant::App::ClientData {

// What both events' mission sets share: the missions in master-table order, the one being played with
// the count and clear flag the server last reported, and the end answer of the last play until its
// screens have shown it. A copy shares the mission list object and keeps its own index, count and
// clear flag, which is all the result screen compares.
template <class Mission, class Response>
class EventMissionSequence {
public:
    using MissionList = std::vector<std::shared_ptr<Mission>>;

    std::int32_t CurrentIndex = -1;
    std::int32_t MissionCount = 0;
    bool IsClear = false;

    std::int32_t MaxMissionCount() const { return static_cast<std::int32_t>(eventMissionList->size()); }
    const MissionList& EventMissionList() const { return *eventMissionList; }

    bool HasResponse() const { return lastRes.has_value(); }
    // The kept answer stays for the next reader unless clear is given.
    std::optional<Response> PopResponse(bool clear) {
        auto response = lastRes;
        if (clear) {
            lastRes.reset();
        }
        return response;
    }

    bool HasNext() const { return CurrentIndex + 1 < MaxMissionCount(); }
    // On to the next mission, its count from 0; false, with nothing changed, on the last.
    bool NextMission() {
        if (!HasNext()) {
            return false;
        }
        ++CurrentIndex;
        IsClear = false;
        MissionCount = 0;
        return true;
    }

    void CheckClear(const EventMissionSequence* other, const std::function<void()>& onClear) const {
        if (other && other->IsClear != IsClear) {
            Extensions::ActionExtension::SafeCall(onClear);
        }
    }

    // The current mission's event window; MinValue without a current mission or its event row.
    Solvane::DateTime GetStartTime() const {
        const auto cycle = currentCycle();
        return cycle ? cycle->eventStartTime : Solvane::DateTime::MinValue();
    }
    Solvane::DateTime GetEndTime() const {
        const auto cycle = currentCycle();
        return cycle ? cycle->eventEndTime : Solvane::DateTime::MinValue();
    }

protected:
    std::shared_ptr<Mission> missionAtCurrent() const {
        if (CurrentIndex < 0 || CurrentIndex >= MaxMissionCount()) {
            return nullptr;
        }
        return (*eventMissionList)[static_cast<std::size_t>(CurrentIndex)];
    }

    // The index of the first mission the predicate holds for, -1 when none does.
    template <class Predicate>
    std::int32_t indexOf(Predicate predicate) const {
        const auto found = std::ranges::find_if(*eventMissionList, predicate);
        return found == eventMissionList->end() ? -1 : static_cast<std::int32_t>(found - eventMissionList->begin());
    }

    void copyStateTo(EventMissionSequence& copy) const {
        copy.eventMissionList = eventMissionList;
        copy.CurrentIndex = CurrentIndex;
        copy.MissionCount = MissionCount;
        copy.IsClear = IsClear;
    }

    std::shared_ptr<MissionList> eventMissionList = std::make_shared<MissionList>();
    std::optional<Response> lastRes;

private:
    std::shared_ptr<Data::TypeMap::MasterData::EventCycleMst> currentCycle() const {
        const auto mission = missionAtCurrent();
        return mission ? Data::TypeMap::MasterData::EventCycleMstExtension::FindByEventId(
                             Data::TypeMap::MasterData::EventMasterTables::Current().eventCycles, mission->EventId)
                       : nullptr;
    }
};

}  // namespace Brevant::App::ClientData
