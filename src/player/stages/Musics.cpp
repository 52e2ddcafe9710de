#include "player/stages/Musics.h"

#include <algorithm>
#include <unordered_set>

#include "storage/master/MissionMasterTables.h"

namespace Brevant::App::ClientData {

Musics::Musics() {
    const auto& tables = Data::TypeMap::MasterData::MissionMasterTables::Current();
    std::unordered_set<std::int32_t> withMissions;
    for (const auto* mission : tables.stageMissions.GetAllList()) {
        withMissions.insert(mission->stageId);
    }
    for (const auto* row : tables.stages.GetAllList()) {
        if (withMissions.contains(row->stageMstId)) {
            list_.push_back(std::make_shared<Music>(*row));
        }
    }
}

std::shared_ptr<Music> Musics::GetMusic(std::int32_t id) const {
    const auto found = std::find_if(list_.begin(), list_.end(),
                                    [id](const std::shared_ptr<Music>& music) { return music->Id() == id; });
    return found == list_.end() ? nullptr : *found;
}

std::int32_t Musics::GetAllClearCnt() const {
    std::int32_t total = 0;
    for (const auto& music : list_) {
        const Mission::MusicMissions& missions = music->GetMissions();
        // The secret list is the one of the stage last prepared, handed to every stage alike: each of its
        // missions counts for its own stage only, so it is counted once.
        const auto secrets = std::ranges::count_if(missions.SecretMissions, [&music](const auto& mission) {
            return mission->StageId() == music->Id() && mission->IsComplete();
        });
        const auto extras = std::ranges::count_if(missions.ExMissions,
                                                  [](const auto& mission) { return mission->IsComplete(); });
        total += missions.ClearCount() + static_cast<std::int32_t>(secrets + extras);
    }
    return total;
}

}  // namespace Brevant::App::ClientData
