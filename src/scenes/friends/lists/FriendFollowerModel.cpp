/*
 * Keeps the server's answer whole beside a shown copy. The filter rebuilds the copy from the
 * answer, the sort reorders the copy in place, and row lookups read the copy, so a new filter must
 * be followed by a new sort.
 */
#include "scenes/friends/lists/FriendFollowerModel.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "scenes/friends/shared/FriendListOrder.h"

namespace Brevant::Scenes::Friend::Follower {

void FriendFollowerModel::Init(Answer answer, std::vector<FriendData> following, Sort sort) {
    FriendFollowerDataRes = std::move(answer);
    followingUsers = std::move(following);
    // A copy, not a move: the filter goes back to the full answer each time.
    displayingFollower = FriendFollowerDataRes.getFollowerData.follower;
    SortData = ReadSort(std::move(sort));
}

void FriendFollowerModel::SetFilter(FilterMode mode) {
    const auto& source = FriendFollowerDataRes.getFollowerData.follower;
    if (mode == FilterMode::All) {
        displayingFollower = source;
        return;
    }
    // The mode is cast from a plain number and may be none of the three; leaving before the clear
    // keeps the shown list as it was.
    if (mode != FilterMode::OnlyNonFollow && mode != FilterMode::OnlyMutualFollow) {
        return;
    }
    const bool mutual = mode == FilterMode::OnlyMutualFollow;
    // One pass over a set of the follows: ten thousand followers against a hundred follows stay quick.
    std::unordered_set<std::uint32_t> followed;
    followed.reserve(followingUsers.size());
    for (const FriendData& user : followingUsers) {
        followed.insert(user.userId);
    }
    displayingFollower.clear();
    for (const FriendData& follower : source) {
        // One comparison serves both modes. With follows 7 and 9 and followers 5 and 7,
        // OnlyMutualFollow keeps 7 and OnlyNonFollow keeps 5.
        if (followed.contains(follower.userId) == mutual) {
            displayingFollower.push_back(follower);
        }
    }
}

void FriendFollowerModel::SetSort() {
    SortFollowers(displayingFollower, SortData);
}

void FriendFollowerModel::SortFollowers(std::vector<FriendData>& rows, const Sort& sort) {
    FriendListOrder::SortRows(rows, sort);
}

FriendFollowerModel::Sort FriendFollowerModel::ReadSort(Sort stored) {
    return FriendListOrder::Valid(std::move(stored));
}

bool FriendFollowerModel::IsMutualFollowByUserId(std::uint32_t userId) const {
    // Walks all the follows for one player, which suits single rows; the filter builds a set
    // instead.
    return std::any_of(followingUsers.begin(), followingUsers.end(),
                       [userId](const FriendData& followed) { return followed.userId == userId; });
}

bool FriendFollowerModel::IsMutualFollow(int number) const {
    const FriendData* row = GetFriendData(number);
    return row && IsMutualFollowByUserId(row->userId);
}

const FriendFollowerModel::FriendData* FriendFollowerModel::GetFriendData(int number) const {
    // The pointer leads into the shown list, so it must be used before the next filter or sort,
    // which can replace or move the rows.
    return number >= 0 && static_cast<std::size_t>(number) < displayingFollower.size()
               ? &displayingFollower[static_cast<std::size_t>(number)]
               : nullptr;
}

}  // namespace Brevant::Scenes::Friend::Follower
