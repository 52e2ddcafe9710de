#pragma once

#include <cstdint>
#include <vector>

#include "foundation/time/DateTime.h"
#include "player/DataManager.h"
#include "services/ServiceFixture.h"

namespace FriendTests {

// The services against the local server, with the player's heart-send flags set up as a test needs.
class HeartFlagsFixture : public ServiceTests::ServiceFixture {
protected:
    using Flags = Brevant::App::ClientData::SendHeartFlagContainer;

    static Flags& flags() { return *Brevant::Core::Manager::DataManager::Instance().SendHeartFlags(); }

    // The flags of these followed players, each last sent a heart at `sent`.
    static void holdFollowed(const std::vector<std::int32_t>& ids, Solvane::DateTime sent) {
        std::vector<Brevant::Data::TypeMap::Basic::First::FriendFollower> followers;
        for (std::int32_t id : ids) {
            followers.push_back({.followId = id, .sendHeartTime = sent});
        }
        flags().CreateFlags(followers);
    }
    static std::vector<std::uint32_t> heldIds() {
        std::vector<std::uint32_t> ids;
        for (const auto& flag : *flags().TableCache()) {
            ids.push_back(flag.userId);
        }
        return ids;
    }
    static bool isFollowing(std::uint32_t id) {
        const auto* flag = flags().GetSingleByPrimaryKey(static_cast<std::int32_t>(id));
        return flag && flag->isFollowing;
    }
};

}  // namespace FriendTests
