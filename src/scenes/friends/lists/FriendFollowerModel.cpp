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
    const bool ascending = sort.Order == SortOrder::Ascending;
    if (sort.Type == SortType::LastPlayTime) {
        std::stable_sort(rows.begin(), rows.end(), [ascending](const FriendData& a, const FriendData& b) {
            return ascending ? a.lastLoginTime.Ticks() < b.lastLoginTime.Ticks()
                             : a.lastLoginTime.Ticks() > b.lastLoginTime.Ticks();
        });
        return;
    }
    const SortType type = sort.Type;
    std::stable_sort(rows.begin(), rows.end(), [ascending, type](const FriendData& a, const FriendData& b) {
        const std::int32_t left = followerKey(a, type);
        const std::int32_t right = followerKey(b, type);
        if (left != right) {
            return ascending ? left < right : left > right;
        }
        return a.lastLoginTime.Ticks() > b.lastLoginTime.Ticks();
    });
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
