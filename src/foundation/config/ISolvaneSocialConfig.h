#pragma once

namespace Solvane::Social {

// What the client does with the platform's game service beyond signing in.
class ISolvaneSocialConfig {
public:
    virtual ~ISolvaneSocialConfig() = default;

    virtual bool CanUseSocialAchivement() = 0;
    virtual bool CanLoadFriends() = 0;
    virtual bool CanLoadAchievements() = 0;
    virtual bool CanLoadAchievementDescriptions() = 0;
};

}  // namespace Solvane::Social
