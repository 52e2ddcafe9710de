/*
 * Installs the game's player data into the bridges as callbacks, so the bridges need not know the
 * login, storage or player classes. The lambdas read the state when a bridge calls them, not when
 * Connect runs, so Connect may come before login and later changes are still seen. The login event
 * is handed over by address and has to outlive its use by the crash reporter.
 */
#include "foundation/bridges/PlayerBridgeSources.h"

#include <cstdint>
#include <optional>

#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/bridges/crashreport/SolvaneHockeyApp.h"
#include "foundation/bridges/nativeutil/FennisoftIdentifierManager.h"
#include "foundation/bridges/push/RemotePushManager.h"
#include "network/account/LoginAPI.h"
#include "network/wire/DorroUserInfo.h"
#include "player/DataManager.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Config {

void PlayerBridgeSources::Connect() {
    using Solvane::Http::DorroUserInfo;
    // Before there is a device account the source answers with the empty text.
    Solvane::NativeInterfaces::FennisoftIdentifierManager::SetUuidSource(
        [] { return DorroUserInfo::UUID().value_or(""); });
    Solvane::CrashReport::SolvaneHockeyApp::SetLoginEvent(&Solvane::Login::LoginAPI::OnLoggedIn());
    Adjust::AdjustController::SetFollowHistory(
        [] { return Manager::DataManager::Instance().FollowHistory(); });
    Manager::RemotePushManager::SetSources(
        [] { return Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::PushOption>(); },
        []() -> std::optional<std::uint32_t> {
            // UserId is read only once HasUserId confirms there is one; otherwise the bridge gets
            // nullopt, which it can tell apart from an id of 0.
            return DorroUserInfo::HasUserId() ? std::optional(DorroUserInfo::UserId()) : std::nullopt;
        });
}

}  // namespace Brevant::Core::Config
