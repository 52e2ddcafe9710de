/*
 * Turns the player's push choices and user id into tags at the push service. Both come from
 * functions kept in the engine session, which SetSources should supply before Init and OnLogin;
 * they are called at that moment, so the tags show the values of then.
 */
#include "foundation/bridges/push/RemotePushManager.h"

#include <utility>

#include "engine/core/Session.h"
#include "platform/push/PushService.h"

namespace Brevant::Core::Manager {
namespace {

struct PushSources {
    RemotePushManager::ChoicesSource storedChoices;
    RemotePushManager::UserIdSource userId;
};

PushSources& sources() {
    return Engine::Session::Current().Get<PushSources>();
}

}  // namespace

void RemotePushManager::SetSources(ChoicesSource storedChoices, UserIdSource userId) {
    sources() = {std::move(storedChoices), std::move(userId)};
}

void RemotePushManager::Init() {
    standby();
}

void RemotePushManager::standby() {
    const auto option =
        sources().storedChoices ? sources().storedChoices() : App::ClientData::Prefs::PushOption();
    setTags(option.Event, option.GetHeart);
}

void RemotePushManager::setTags(bool isNews, bool isReceivedHeart) {
    SetTag(NewsTag, isNews);
    SetTag(ReceivedHeartTag, isReceivedHeart);
}

void RemotePushManager::SetTag(const std::string& tagName, bool on) {
    Platform::PushService::Get().SetIntTag(tagName, on ? 1 : 0);
}

void RemotePushManager::OnLogin() {
    const std::optional<std::uint32_t> userId = sources().userId ? sources().userId() : std::nullopt;
    // With no user id, no call is made and an earlier tag stays as it was. Id 42 is sent as the
    // text "42".
    if (userId) {
        Platform::PushService::Get().SetStringTag(UserIdTag, std::to_string(*userId));
    }
}

}  // namespace Brevant::Core::Manager
