/*
 * Keeps the followed ids as rows of the inherited table: Load fills it from the device, and
 * Contains and Register then work on it, so ids already stored look new until Load has finished.
 */
#include "player/FollowByTwitterHistoryContainer.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::App::ClientData {

using Data::Record::History::FollowByTwitterRecord;

void FollowByTwitterHistoryContainer::Load(std::function<void()> onLoad) {
    Expand([this, onLoad = std::move(onLoad)](bool expanded) {
        if (!expanded) {
            Init();
            TryCreateTable();
        }
        // Runs after a failed read too, so a caller waiting on it can go on with an empty history.
        Extensions::ActionExtension::SafeCall(onLoad);
    });
}

bool FollowByTwitterHistoryContainer::Contains(std::uint64_t userId) const {
    // The cast matches the one in Register, so an id above the signed 64-bit range is stored and
    // looked up under the same key.
    return GetSingleByPrimaryKey(static_cast<std::int64_t>(userId)) != nullptr;
}

void FollowByTwitterHistoryContainer::Register(std::vector<std::uint64_t>& userIds,
                                               std::function<void()> onComplete) {
    std::erase_if(userIds, [this](std::uint64_t id) { return Contains(id); });
    if (userIds.empty()) {
        Extensions::ActionExtension::SafeCall(onComplete);
        return;
    }
    Rows rows;
    for (std::uint64_t id : userIds) {
        FollowByTwitterRecord row;
        row.followedUserId = static_cast<std::int64_t>(id);
        rows.push_back(row);
    }
    Register(std::move(rows), std::move(onComplete), nullptr);
}

}  // namespace Brevant::App::ClientData
