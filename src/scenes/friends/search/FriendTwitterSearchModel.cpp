/*
 * Gives the found players' ids and single players by row number, both read from the one sorted
 * list.
 */
#include "scenes/friends/search/FriendTwitterSearchModel.h"

namespace Brevant::Scenes::Friend::Search {

std::vector<std::uint32_t> FriendTwitterSearchModel::IdList() const {
    std::vector<std::uint32_t> ids;
    ids.reserve(FriendList().size());
    for (const Player& player : FriendList()) {
        ids.push_back(static_cast<std::uint32_t>(player.userId));
    }
    return ids;
}

// With 3 players, 0 to 2 give a pointer, while -1 and 3 give null. The pointer must not be kept
// across a new sort or search.
const FriendTwitterSearchModel::Player* FriendTwitterSearchModel::GetPlayer(int number) const {
    const auto& list = FriendList();
    return number >= 0 && static_cast<std::size_t>(number) < list.size() ? &list[static_cast<std::size_t>(number)]
                                                                         : nullptr;
}

}  // namespace Brevant::Scenes::Friend::Search
