#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/extensions/CycleList.h"
#include "player/teams/Unit.h"

namespace Brevant::App::ClientData {

// The player's saved teams and the one chosen, whose index the device keeps across runs.
class Units : public Common::Utility::CycleList<Unit> {
public:
    using ServerTeamData = Unit::ServerTeamData;

    Units() = default;
    // In ascending team number, each with its card placements; the chosen index is the stored one.
    Units(const std::vector<ServerTeamData>& teams, const ClientData::Members& members);
    // Every team copied, at the same index.
    Units(const Units& units);
    // The one team under test, chosen.
    explicit Units(const Unit& unit);
    Units(Units&&) = default;
    Units& operator=(Units units);
    Units Copy() const { return Units(*this); }

    // A stored index past the teams (the server sent fewer than before) is brought to the last one;
    // one below zero to the first.
    Unit& Current();

    // Takes a copy of the teams and their index, and stores the index.
    void Update(const Units& units);
    void UpdateCurrentIndex(std::int32_t index);
    void UpdateName(std::int32_t unitId, const std::string& name);
    void UpdateMember(Member* member);
    void SyncMembers();

private:
    static void storeIndex(std::int32_t index);
};

}  // namespace Brevant::App::ClientData
