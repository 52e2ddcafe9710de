/*
 * Finds the bonus entry of one member in the running event's effect table, by filtering the rows
 * first and then searching the entries parsed from each.
 */
#include "scenes/result/events/EventEffectLookup.h"

#include "foundation/time/DateUtil.h"
#include "player/DataManager.h"
#include "storage/master/EventMasterTables.h"

namespace Brevant::Scenes::GameResult {

std::optional<EventEffect> FindEventEffect(std::int32_t memberId, std::optional<std::int32_t> areaId) {
    using Data::TypeMap::MasterData::EventEffectMst;
    using Data::TypeMap::MasterData::EventEffectMstExtension;
    const auto& event = Core::Manager::DataManager::Instance().GetEventCycleMst();
    if (!event) {
        return std::nullopt;
    }
    const auto rows = Data::TypeMap::MasterData::EventMasterTables::Current().eventEffects.GetData(
        [eventId = event->eventId, areaId](const EventEffectMst& row) {
            // An absent area lets rows of any area through, while area 0 is a real filter that
            // keeps only rows with areaId 0.
            return row.eventId == eventId && (!areaId || row.areaId == *areaId) &&
                   ::Brevant::Common::Utility::DateUtil::IsRange(row.eventEffectStartTime, row.eventEffectEndTime);
        });
    // The first entry for the member wins; later rows naming the same member are not added to it.
    for (const EventEffectMst* row : rows) {
        for (const EventEffect& entry : EventEffectMstExtension::parse(*row)) {
            if (entry.memberId == memberId) {
                return entry;
            }
        }
    }
    return std::nullopt;
}

}  // namespace Brevant::Scenes::GameResult

namespace Brevant::Scenes::GameResult {

std::optional<EventEffect> FindTowerEventEffect(std::int32_t memberId) {
    const auto mission = Core::Manager::DataManager::Instance().GetMissions().EventTower().CurrentMission();
    // Without a current mission the area is 0, not absent, so the search does not widen to all
    // areas.
    return FindEventEffect(memberId, mission ? mission->AreaId : 0);
}

}  // namespace Brevant::Scenes::GameResult
