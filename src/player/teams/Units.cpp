/*
 * Builds the player's teams from the server's list, keeps copies of them independent, and
 * remembers the selected index in key-value storage. Both Update and UpdateCurrentIndex end in
 * storeIndex, so the stored choice follows each of these changes, and the next construction from
 * server data reads it back. The name and member updates touch only the teams held in memory.
 */
#include "player/teams/Units.h"

#include <algorithm>
#include <utility>

#include "player/DataManager.h"
#include "player/prefs/UnitIndex.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::App::ClientData {

using Core::Manager::DataManager;
using Core::Manager::KvsManager;

Units::Units(const std::vector<ServerTeamData>& teams, const ClientData::Members& members) {
    SetCurrentIndex(KvsManager::Instance().SafeGetDataSync<Prefs::UnitIndex>().SelectIndex);
    std::vector<const ServerTeamData*> ordered;
    for (const ServerTeamData& team : teams) {
        ordered.push_back(&team);
    }
    // Pointers are sorted, so the server's list stays as it came; teams with equal numbers keep
    // their order in it.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->teamNo < b->teamNo; });
    const auto& placements = DataManager::Instance().UserCardDeckData;
    for (const ServerTeamData* team : ordered) {
        std::vector<Unit::UserCardDeckData> own;
        std::copy_if(placements.begin(), placements.end(), std::back_inserter(own),
                     [team](const auto& placement) { return placement.teamNo == team->teamNo; });
        Contents->emplace_back(*team, members, own);
    }
}

Units::Units(const Units& units) : CycleList() {
    for (const Unit& unit : *units.Contents) {
        Contents->push_back(unit.Copy());
    }
    SetCurrentIndex(units.CurrentIndex());
}

Units::Units(const Unit& unit) {
    Contents->push_back(unit.Copy());
}

Units& Units::operator=(Units units) {
    Contents = std::move(units.Contents);
    SetCurrentIndex(units.CurrentIndex());
    return *this;
}

Unit& Units::Current() {
    if (Count() > 0) {
        // The index is stored unchecked and may outlast the teams it was chosen from: with 3 teams
        // a stored 4 becomes 2 here. The Count() test is needed because std::clamp must not get an
        // upper bound of -1.
        SetCurrentIndex(std::clamp(CurrentIndex(), 0, Count() - 1));
    }
    return CycleList::Current();
}

void Units::Update(const Units& units) {
    *this = units.Copy();
    storeIndex(CurrentIndex());
}

void Units::UpdateCurrentIndex(std::int32_t index) {
    SetCurrentIndex(index);
    storeIndex(index);
}

void Units::UpdateName(std::int32_t unitId, const std::string& name) {
    for (Unit& unit : *Contents) {
        if (unit.Id == unitId) {
            unit.SetName(name);
        }
    }
}

void Units::UpdateMember(Member* member) {
    for (Unit& unit : *Contents) {
        unit.UpdateMember(member);
    }
}

void Units::SyncMembers() {
    for (Unit& unit : *Contents) {
        unit.SyncMembers();
    }
}

void Units::storeIndex(std::int32_t index) {
    // Reads the record first and changes one field, so whatever else it holds is written back as
    // it was.
    Prefs::UnitIndex stored = KvsManager::Instance().SafeGetDataSync<Prefs::UnitIndex>();
    stored.SelectIndex = index;
    KvsManager::Instance().SetData(stored);
}

}  // namespace Brevant::App::ClientData
