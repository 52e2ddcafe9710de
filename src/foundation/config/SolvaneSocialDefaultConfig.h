#pragma once

#include "foundation/config/ISolvaneSocialConfig.h"

namespace Solvane::Social {

// Achievements and leaderboards on; nothing is loaded after sign-in.
class SolvaneSocialDefaultConfig : public ISolvaneSocialConfig {
public:
    bool CanUseSocialAchivement() override { return true; }
    bool CanLoadFriends() override { return false; }
    bool CanLoadAchievements() override { return false; }
    bool CanLoadAchievementDescriptions() override { return false; }
};

}  // namespace Solvane::Social
