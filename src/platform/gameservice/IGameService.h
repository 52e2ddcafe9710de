#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

// The platform's game service: the player's sign-in, achievements and leaderboards. Every answer comes
// back once through the callback given, on the main thread.
class IGameService {
public:
    using Answer = std::function<void(bool success)>;

    virtual ~IGameService() = default;

    // With the service's default client configuration.
    virtual void Initialize() = 0;
    virtual void SetDebugLog(bool on) = 0;
    // Makes the service the engine's active social platform.
    virtual void Activate() = 0;

    // Silent: without the service's sign-in screen, which fails when the player must choose.
    virtual void Authenticate(bool silent, Answer answer) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;

    virtual void ReportProgress(const std::string& achievementId, double progress, Answer answer) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Answer answer) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;

    virtual void LoadFriends(Answer answer) = 0;
    virtual void LoadAchievements(Answer answer) = 0;
    virtual void LoadAchievementDescriptions(Answer answer) = 0;
};

}  // namespace Platform
