#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "services/profile/getProfileDataRecord.h"

namespace Brevant::Scenes::Profile::ProfileOther {

// Another player's profile popup. So far it tells the player's name in a close-only frame titled
// "Profile_0001"; following, unfollowing and blocking come with the friends screens.
class ProfileOtherController {
public:
    using ProfileRecord = Data::Record::Profile::getProfileDataRecord;

    static std::shared_ptr<ProfileOtherController> Open(std::uint32_t userId, const ProfileRecord& profile);

    std::uint32_t UserId() const { return userId; }
    // Runs once when the popup has closed.
    std::function<void()> OnQuit;

private:
    std::uint32_t userId = 0;
};

}  // namespace Brevant::Scenes::Profile::ProfileOther
