#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/config/ISolvaneSocialConfig.h"

namespace Solvane::Social {

// The platform's game service: sign-in, achievement progress and leaderboard scores. Only the first
// sign-in after installation, or after a sign-out, may show the service's sign-in screen; every later
// one is silent. Every callback hears its answer once, on the main thread. Main thread.
class SolvaneSocial {
public:
    using Callback = std::function<void(bool success)>;

    // The config resolved by Create; none before.
    static std::shared_ptr<ISolvaneSocialConfig> config();

    // Starts the service and makes it the active social platform.
    static void Create();
    static void Authenticate(Callback callback);
    // Always with the service's sign-in screen, loading after success what the given config asks for.
    static void MustAuthenticate(std::shared_ptr<ISolvaneSocialConfig> config, Callback callback);
    static void SignOut();
    // False at once while signed out or with achievements switched off.
    static void ReportProgress(const std::string& achievementId, double progress, Callback callback);
    static void ReportScore(const std::string& leaderboardId, std::int64_t score, Callback callback);
    static void ShowAchievements();
    static void ShowLeaderboard();
    // The service keeps the player's achievements; this calls back false.
    static void ResetAllAchievements(const Callback& callback);

private:
    static void signIn(std::shared_ptr<ISolvaneSocialConfig> config, bool silent, Callback callback);
    static bool canReport();
};

}  // namespace Solvane::Social
