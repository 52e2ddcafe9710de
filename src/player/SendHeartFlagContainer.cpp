/*
 * Tracks for each user whether the player follows them and when a heart was last sent, to tell
 * whether one can be sent now. CreateFlags replaces the rows from the server's list; the other
 * methods edit them in place. Unfollowing only clears a mark, so the send time survives for a
 * later follow.
 */
#include "player/SendHeartFlagContainer.h"

#include <algorithm>

#include "foundation/time/DateUtil.h"
#include "foundation/time/TimeSpan.h"

namespace Brevant::App::ClientData {

using Common::Utility::DateUtil;

void SendHeartFlagContainer::Expand(std::function<void(bool)> /*onInitialized*/) {}

// The pointer leads into the held rows, so use it before rows are added or cleared.
SendHeartFlagContainer::Flag* SendHeartFlagContainer::find(std::uint32_t userId) {
    Rows& flags = heldRows();
    auto found =
        std::find_if(flags.begin(), flags.end(), [&](const Flag& flag) { return flag.userId == userId; });
    return found == flags.end() ? nullptr : &*found;
}

void SendHeartFlagContainer::CreateFlags(
    const std::vector<Data::TypeMap::Basic::First::FriendFollower>& followers) {
    Rows& flags = heldRows();
    flags.clear();
    for (const auto& follower : followers) {
        Flag flag;
        flag.userId = static_cast<std::uint32_t>(follower.followId);
        flag.sentHeartTime = follower.sendHeartTime;
        flag.isFollowing = true;
        flags.push_back(flag);
    }
}

bool SendHeartFlagContainer::IsExistSendableUser() const {
    if (!TableCache()) {
        return false;
    }
    const Solvane::DateTime now = DateUtil::Now();
    return std::any_of(TableCache()->begin(), TableCache()->end(), [&](const Flag& flag) {
        // A full day must have passed, and the comparison is strict: a heart sent Monday at 10:00
        // blocks the user up to and including Tuesday 10:00.
        return flag.isFollowing && flag.sentHeartTime + Solvane::TimeSpan::FromDays(1) < now;
    });
}

void SendHeartFlagContainer::UpdateSendTime(std::uint32_t userId) {
    if (Flag* flag = find(userId)) {
        flag->sentHeartTime = DateUtil::Now();
    }
}

// The rows and their follow marks stay; stamping them with the present time leaves nobody sendable
// for a day.
void SendHeartFlagContainer::RemoveAllUser() {
    const Solvane::DateTime now = DateUtil::Now();
    for (Flag& flag : heldRows()) {
        flag.sentHeartTime = now;
    }
}

void SendHeartFlagContainer::AddUser(std::uint32_t userId) {
    // A known user keeps the old send time, so following again does not shorten the wait.
    if (Flag* flag = find(userId)) {
        flag->isFollowing = true;
        return;
    }
    Flag added;
    added.userId = userId;
    // The earliest possible time makes a new user sendable at once.
    added.sentHeartTime = Solvane::DateTime::MinValue();
    added.isFollowing = true;
    heldRows().push_back(added);
}

void SendHeartFlagContainer::AddUsers(const std::vector<std::uint32_t>& userIds) {
    for (std::uint32_t id : userIds) {
        AddUser(id);
    }
}

void SendHeartFlagContainer::RemoveUser(std::int32_t userId) {
    // Tested before the cast, which would turn -1 into 4294967295 and search for that user.
    if (userId < 0) {
        return;
    }
    if (Flag* flag = find(static_cast<std::uint32_t>(userId))) {
        flag->isFollowing = false;
    }
}

// Marks are only taken away here: a listed user is neither marked again nor given a row, and an
// empty list unmarks everyone.
void SendHeartFlagContainer::CheckFollowingList(
    const std::vector<Data::Record::Friend::FriendData>& friends) {
    for (Flag& flag : heldRows()) {
        const bool listed = std::any_of(friends.begin(), friends.end(), [&](const auto& friendData) {
            return friendData.userId == flag.userId;
        });
        if (!listed) {
            flag.isFollowing = false;
        }
    }
}

}  // namespace Brevant::App::ClientData
