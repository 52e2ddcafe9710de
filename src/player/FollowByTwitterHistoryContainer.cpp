#include "player/FollowByTwitterHistoryContainer.h"

#include "foundation/data/FileManager.h"
#include "player/FollowByTwitterRecord.h"
#include "storage/records/LocalDBManager.h"

#include <algorithm>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::App::ClientData {

void FollowByTwitterHistoryContainer::Register(std::vector<std::uint64_t>& userIds,
                                               const std::function<void()>& onComplete) {
    std::erase_if(userIds, [this](std::uint64_t id) { return Contains(id); });
    followed_.insert(userIds.begin(), userIds.end());
    Extensions::ActionExtension::SafeCall(onComplete);
}

void FollowByTwitterHistoryContainer::DeleteFile() {
    Solvane::FileManager::FileManager::DeleteFile(
        Core::Manager::LocalDBManager::localCachePath<FollowByTwitterRecord>());
}

}  // namespace Brevant::App::ClientData
