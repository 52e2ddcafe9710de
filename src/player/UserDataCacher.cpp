#include "player/UserDataCacher.h"

#include "network/config/EnvironmentDefine.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::App::ClientData::Prefs {

using Core::Manager::KvsManager;

UserDataCacher::UserCache UserDataCacher::GetCachedUserData() {
    return KvsManager::Instance().SafeGetDataSync<UserCache>();
}

void UserDataCacher::OnLogin() {
    UserCache cache = GetCachedUserData();
    cache.ServerDomain = Core::Config::EnvironmentDefine::GetGameServerDomain();
    KvsManager::Instance().SetData(cache);
}

void UserDataCacher::DeleteCache() {
    KvsManager::Instance().DeleteKey<UserCache>();
}

}  // namespace Brevant::App::ClientData::Prefs
