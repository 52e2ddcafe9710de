/*
 * Keeps a small user record in the key-value store. The updates for id, name and server domain
 * share one read, change and write sequence, so each leaves the other fields as they were.
 */
#include "player/UserDataCacher.h"

#include "storage/kvs/KvsManager.h"

namespace Brevant::App::ClientData {
namespace {

using Core::Manager::KvsManager;

template <class Change>
void changeUserCache(const Change& change) {
    // The change works on a local copy, and nothing is stored until SetData writes the whole
    // record back.
    UserDataCacher::UserCache cache = UserDataCacher::GetCachedUserData();
    change(cache);
    KvsManager::Instance().SetData(cache);
}

}  // namespace

UserDataCacher::UserCache UserDataCacher::GetCachedUserData() {
    return KvsManager::Instance().SafeGetDataSync<UserCache>();
}

void UserDataCacher::Update(std::uint32_t userId) {
    changeUserCache([&](UserCache& cache) { cache.UserID = userId; });
}

void UserDataCacher::UpdateUserName(const std::string& userName) {
    changeUserCache([&](UserCache& cache) { cache.UserName = userName; });
}

void UserDataCacher::OnLogin(const std::string& serverDomain) {
    changeUserCache([&](UserCache& cache) { cache.ServerDomain = serverDomain; });
}

void UserDataCacher::DeleteCache() {
    KvsManager::Instance().DeleteKey<UserCache>();
}

}  // namespace Brevant::App::ClientData
