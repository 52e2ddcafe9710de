/*
 * Puts a platform game service behind a config and passes its answers back to the caller. Create
 * has to run first: it resolves the config into a record held by the session, and without it
 * Authenticate and the report calls answer false. Both sign-in entries end in signIn, which
 * follows a success with the loads the config allows. A stored preference carries the first-run
 * state from one sign-in to the next.
 */
#include "foundation/bridges/social/SolvaneSocial.h"

#include <utility>

#include "engine/core/Session.h"
#include "engine/device/Preferences.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "platform/gameservice/GameService.h"

namespace Solvane::Social {
namespace {

constexpr const char* kFirstRunKey = "GameServiceFirstRun";

using Brevant::Extensions::ActionExtension;

// Lives in the session; the pointer stays empty until Create fills it, so readers check it for
// null.
struct Configured {
    std::shared_ptr<ISolvaneSocialConfig> config;
};

Configured& configured() {
    return Engine::Session::Current().Get<Configured>();
}

// The service calls its answer whatever it is; the caller may have given none.
Platform::IGameService::Answer answering(SolvaneSocial::Callback callback) {
    // The callback is moved into the closure, so it lives until the service answers, after the
    // reporting call has returned.
    return [callback = std::move(callback)](bool success) { ActionExtension::SafeCall(callback, success); };
}

// The loads are independent of each other, and nothing here waits for them: each gets a null
// callback.
void loadAfterSignIn(ISolvaneSocialConfig& config) {
    Platform::IGameService& service = Platform::GameService::Get();
    if (config.CanLoadFriends()) {
        service.LoadFriends(nullptr);
    }
    if (config.CanLoadAchievements()) {
        service.LoadAchievements(nullptr);
    }
    if (config.CanLoadAchievementDescriptions()) {
        service.LoadAchievementDescriptions(nullptr);
    }
}

}  // namespace

std::shared_ptr<ISolvaneSocialConfig> SolvaneSocial::config() {
    return configured().config;
}

void SolvaneSocial::Create() {
    // A repeated call replaces the config for later calls, while a sign-in already under way keeps
    // the one it captured.
    configured().config = Common::DefaultContainer::Resolve<ISolvaneSocialConfig>();
    Platform::IGameService& service = Platform::GameService::Get();
    service.Initialize();
    service.SetDebugLog(true);
    service.Activate();
}

void SolvaneSocial::Authenticate(Callback callback) {
    const std::shared_ptr<ISolvaneSocialConfig> current = config();
    if (!current || !current->CanUseSocialAchivement()) {
        ActionExtension::SafeCall(callback, false);
        return;
    }
    // A missing key reads as 1, so a fresh install has firstRun true and signs in with silent
    // false. The 0 written next makes the following call silent. It is written before the answer
    // arrives, so a failed first attempt counts as the first run too.
    const bool firstRun = Engine::Preferences::GetInt(kFirstRunKey, 1) == 1;
    Engine::Preferences::SetInt(kFirstRunKey, 0);
    signIn(current, !firstRun, std::move(callback));
}

void SolvaneSocial::MustAuthenticate(std::shared_ptr<ISolvaneSocialConfig> config, Callback callback) {
    if (!config || !config->CanUseSocialAchivement()) {
        ActionExtension::SafeCall(callback, false);
        return;
    }
    // The given config serves this sign-in only and is not stored, so canReport goes on asking the
    // one from Create. The first-run preference is left as it was.
    signIn(std::move(config), false, std::move(callback));
}

// Expects a config that is not null, which both callers check. The closure shares ownership of it,
// because the answer may come after the caller has let go.
void SolvaneSocial::signIn(std::shared_ptr<ISolvaneSocialConfig> config, bool silent, Callback callback) {
    Platform::GameService::Get().Authenticate(
        silent, [config = std::move(config), callback = std::move(callback)](bool success) {
            // The caller hears the answer before the loads begin, so friends and achievements
            // cannot be counted on inside the callback.
            ActionExtension::SafeCall(callback, success);
            if (success) {
                loadAfterSignIn(*config);
            }
        });
}

void SolvaneSocial::SignOut() {
    // With the key gone the next Authenticate reads the default 1 again and is no longer silent.
    Engine::Preferences::DeleteKey(kFirstRunKey);
    Platform::GameService::Get().SignOut();
}

bool SolvaneSocial::canReport() {
    const std::shared_ptr<ISolvaneSocialConfig> current = config();
    // The null test must stay first, as it guards the config call after it.
    return current && current->CanUseSocialAchivement() && Platform::GameService::Get().IsAuthenticated();
}

void SolvaneSocial::ReportProgress(const std::string& achievementId, double progress, Callback callback) {
    if (!canReport()) {
        ActionExtension::SafeCall(callback, false);
        return;
    }
    Platform::GameService::Get().ReportProgress(achievementId, progress, answering(std::move(callback)));
}

void SolvaneSocial::ReportScore(const std::string& leaderboardId, std::int64_t score, Callback callback) {
    if (!canReport()) {
        ActionExtension::SafeCall(callback, false);
        return;
    }
    Platform::GameService::Get().ReportScore(leaderboardId, score, answering(std::move(callback)));
}

void SolvaneSocial::ShowAchievements() {
    if (Platform::GameService::Get().IsAuthenticated()) {
        Platform::GameService::Get().ShowAchievementsUI();
    }
}

void SolvaneSocial::ShowLeaderboard() {
    if (canReport()) {
        Platform::GameService::Get().ShowLeaderboardUI();
    }
}

void SolvaneSocial::ResetAllAchievements(const Callback& callback) {
    ActionExtension::SafeCall(callback, false);
}

}  // namespace Solvane::Social
