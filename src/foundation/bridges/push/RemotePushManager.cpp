#include "foundation/bridges/push/RemotePushManager.h"

#include "network/wire/DorroUserInfo.h"
#include "platform/push/PushService.h"
#include "player/PushOption.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Manager {

void RemotePushManager::Init() {
    standby();
}

void RemotePushManager::standby() {
    const auto option = KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::PushOption>();
    setTags(option.Event, option.GetHeart);
}

void RemotePushManager::setTags(bool isNews, bool isReceivedHeart) {
    setBooleanTag(NewsTag, isNews);
    setBooleanTag(ReceivedHeartTag, isReceivedHeart);
}

void RemotePushManager::setBooleanTag(const std::string& tagName, bool value) {
    Platform::PushService::Get().SetIntTag(tagName, value ? 1 : 0);
}

void RemotePushManager::OnLogin() {
    if (Solvane::Http::DorroUserInfo::HasUserId()) {
        Platform::PushService::Get().SetStringTag(UserIdTag,
                                                  std::to_string(Solvane::Http::DorroUserInfo::UserId()));
    }
}

}  // namespace Brevant::Core::Manager
