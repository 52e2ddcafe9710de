#include "scenes/friends/lists/FriendFollowerModel.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Brevant::Scenes::Friend::Follower {
namespace {

using SortType = App::ClientData::Prefs::FriendSortBase::SortType;
using SortOrder = App::ClientData::Prefs::FriendSortBase::SortOrder;
using FollowerRow = Data::Record::Friend::FriendData;

std::int32_t followerKey(const FollowerRow& row, SortType type) {
    return type == SortType::Star ? row.star : row.isTwitter;
}

}  // namespace

void FriendFollowerModel::Init(Answer answer, std::vector<FriendData> following, Sort sort) {
    FriendFollowerDataRes = std::move(answer);
    followingUsers = std::move(following);
    displayingFollower = FriendFollowerDataRes.getFollowerData.follower;
    SortData = ReadSort(std::move(sort));
}

void FriendFollowerModel::SetFilter(FilterMode mode) {
    const auto& source = FriendFollowerDataRes.getFollowerData.follower;
    if (mode == FilterMode::All) {
        displayingFollower = source;
        return;
    }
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
        if (followed.contains(follower.userId) == mutual) {
            displayingFollower.push_back(follower);
        }
    }
}

void FriendFollowerModel::SetSort() {
    SortFollowers(displayingFollower, SortData);
}

void FriendFollowerModel::SortFollowers(std::vector<FriendData>& rows, const Sort& sort) {
    // The keys are read once and the rows moved once: ten thousand followers sort as fast as their keys.
    struct Keyed {
        std::int64_t first;
        std::int64_t second;
        std::size_t at;
    };
    const bool ascending = sort.Order == SortOrder::Ascending;
    const bool byLogin = sort.Type == SortType::LastPlayTime;
    std::vector<Keyed> keys;
    keys.reserve(rows.size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const std::int64_t login = rows[at].lastLoginTime.Ticks();
        const std::int64_t first = byLogin ? login : followerKey(rows[at], sort.Type);
        // The later login first among equal keys; the login sort has no second key.
        keys.push_back({ascending ? first : -first, byLogin ? 0 : -login, at});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    std::vector<FriendData> sorted;
    sorted.reserve(rows.size());
    for (const Keyed& key : keys) {
        sorted.push_back(std::move(rows[key.at]));
    }
    rows = std::move(sorted);
}

FriendFollowerModel::Sort FriendFollowerModel::ReadSort(Sort stored) {
    const auto type = static_cast<std::int32_t>(stored.Type);
    const auto order = static_cast<std::int32_t>(stored.Order);
    if (type < 0 || type >= static_cast<std::int32_t>(SortType::Length) || order < 0 ||
        order >= static_cast<std::int32_t>(SortOrder::Length)) {
        stored.SetDefault();
    }
    return stored;
}

bool FriendFollowerModel::IsMutualFollowByUserId(std::uint32_t userId) const {
    return std::any_of(followingUsers.begin(), followingUsers.end(),
                       [userId](const FriendData& followed) { return followed.userId == userId; });
}

bool FriendFollowerModel::IsMutualFollow(int number) const {
    const FriendData* row = GetFriendData(number);
    return row && IsMutualFollowByUserId(row->userId);
}

const FriendFollowerModel::FriendData* FriendFollowerModel::GetFriendData(int number) const {
    return number >= 0 && static_cast<std::size_t>(number) < displayingFollower.size()
               ? &displayingFollower[static_cast<std::size_t>(number)]
               : nullptr;
}

}  // namespace Brevant::Scenes::Friend::Follower
