#include "player/UserDataCacher.h"

#include "storage/kvs/KvsManager.h"

namespace Brevant::App::ClientData {

using Core::Manager::KvsManager;

UserDataCacher::UserCache UserDataCacher::GetCachedUserData() {
    return KvsManager::Instance().SafeGetDataSync<UserCache>();
}

void UserDataCacher::OnLogin(const std::string& serverDomain) {
    UserCache cache = GetCachedUserData();
    cache.ServerDomain = serverDomain;
    KvsManager::Instance().SetData(cache);
}

void UserDataCacher::UpdateUserName(const std::string& userName) {
    UserCache cache = GetCachedUserData();
    cache.UserName = userName;
    KvsManager::Instance().SetData(cache);
}

void UserDataCacher::DeleteCache() {
    KvsManager::Instance().DeleteKey<UserCache>();
}

}  // namespace Brevant::App::ClientData
