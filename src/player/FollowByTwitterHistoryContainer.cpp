#include "player/FollowByTwitterHistoryContainer.h"

#include <algorithm>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::App::ClientData {

void FollowByTwitterHistoryContainer::Register(std::vector<std::uint64_t>& userIds,
                                               const std::function<void()>& onComplete) {
    std::erase_if(userIds, [this](std::uint64_t id) { return Contains(id); });
    followed_.insert(userIds.begin(), userIds.end());
    Extensions::ActionExtension::SafeCall(onComplete);
}

}  // namespace Brevant::App::ClientData
