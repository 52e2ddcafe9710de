#include "player/missions/Missions.h"

#include <cstdint>
#include <memory>

#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/queries/EventCycleMstExtension.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::EventCycleMstExtension;
using Data::TypeMap::MasterData::EventEffectMst;
using Data::TypeMap::MasterData::EventEffectMstExtension;
using Data::TypeMap::MasterData::EventMasterTables;
using Define::GameDefine;

namespace {

// The stored tower event option will name the area last played; until it is kept, the first area is
// the one a player without a stored option gets.
constexpr std::int32_t lastPlayedTowerArea = 1;

std::shared_ptr<EventEffectMst> boostRow(std::int32_t eventId, bool towerArea) {
    return EventMasterTables::Current().eventEffects.GetSingleData(
        [eventId, towerArea](const EventEffectMst& row) {
            return row.eventId == eventId && (!towerArea || row.areaId == lastPlayedTowerArea);
        });
}

}  // namespace

std::vector<Missions::EventEffect> Missions::GetActiveEventBoosts() {
    const GameDefine::GameMode mode = Core::Manager::DataManager::Instance().GameMode;
    std::vector<EventEffect> boosts;
    const auto event = mode == GameDefine::GameMode::MacaronBonusStage
                           ? nullptr
                           : EventCycleMstExtension::GetActiveEvent(EventMasterTables::Current().eventCycles);
    if (event) {
        const bool towerArea =
            event->eventType == static_cast<std::int32_t>(GameDefine::GameEventType::Tower) &&
            mode != GameDefine::GameMode::None;
        if (const auto row = boostRow(event->eventId, towerArea)) {
            boosts = EventEffectMstExtension::parse(*row);
        }
    }
    cacheActiveEventBoosts = boosts;
    return boosts;
}

}  // namespace Brevant::App::ClientData
