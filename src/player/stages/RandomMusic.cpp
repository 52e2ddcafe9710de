/*
 * Draws a stage row at random for an event. The event's text is parsed into stage groups, the
 * stage table is filtered by them, and one of the matching rows is copied into the base class,
 * where the usual stage accessors then read it.
 */
#include "player/stages/RandomMusic.h"

#include <algorithm>
#include <optional>

#include "foundation/data/Json.h"
#include "foundation/random/XORShiftRandom.h"
#include "player/tutorial/Tutorial.h"
#include "storage/master/MissionMasterTables.h"

namespace Brevant::App::ClientData {

namespace {

using Data::TypeMap::MasterData::StageMst;

// The tutorial stage is left out even when its group is named. The pointers refer to rows of the
// current table, so they are used at once and not kept.
std::vector<StageMst*> candidatesOf(const std::vector<std::int32_t>& groups) {
    std::vector<StageMst*> candidates;
    for (StageMst* row : Data::TypeMap::MasterData::MissionMasterTables::Current().stages.GetAllList()) {
        if (row->stageMstId != Tutorial::TutorialMissionStageId &&
            std::find(groups.begin(), groups.end(), row->stageGroupId) != groups.end()) {
            candidates.push_back(row);
        }
    }
    return candidates;
}

}  // namespace

bool RandomMusic::SetRandomizeMusic(const Data::TypeMap::MasterData::EventCycleMst* eventData) {
    if (!eventData) {
        return false;
    }
    const auto data = Common::Utility::Json::FromJson<randomStageData>(eventData->randomStageData);
    if (!data) {
        return false;
    }
    const auto candidates = candidatesOf(data->stageGroupIds);
    if (candidates.empty()) {
        return false;
    }
    // Reseeding comes after the early returns, so a failed call leaves the generator untouched
    // too.
    Scenes::Puzzle::XORShiftRandom::SetSeed();
    // With 4 candidates the call is GetRandom(0, 4), and the result is used directly as an index,
    // so it has to stay within 0 to 3.
    const auto picked =
        Scenes::Puzzle::XORShiftRandom::GetRandom(0, static_cast<std::int32_t>(candidates.size()));
    SetStageMst(*candidates[static_cast<std::size_t>(picked)]);
    return true;
}

}  // namespace Brevant::App::ClientData
