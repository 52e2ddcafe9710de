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
        total += music->GetMissions().ClearCount();
    }
    return total;
}

}  // namespace Brevant::App::ClientData
