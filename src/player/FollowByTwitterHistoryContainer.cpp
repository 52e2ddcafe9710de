#include "player/FollowByTwitterHistoryContainer.h"

#include <algorithm>

#include "foundation/data/FileManager.h"
#include "foundation/extensions/ActionExtension.h"
#include "services/twitter/FollowByTwitterRecord.h"
#include "storage/records/LocalDBManager.h"

namespace Brevant::App::ClientData {

void FollowByTwitterHistoryContainer::Register(std::vector<std::uint64_t>& userIds,
                                               const std::function<void()>& onComplete) {
    std::erase_if(userIds, [this](std::uint64_t id) { return Contains(id); });
    followed_.insert(userIds.begin(), userIds.end());
    Extensions::ActionExtension::SafeCall(onComplete);
}

void FollowByTwitterHistoryContainer::DeleteFile() {
    Solvane::FileManager::FileManager::DeleteFile(
        Core::Manager::LocalDBManager::localCachePath<Data::Record::History::FollowByTwitterRecord>());
}

}  // namespace Brevant::App::ClientData
