/*
 * Passes the redirect record between the class and the key-value store, with the record type alone
 * selecting which entry is read, deleted or written.
 */
#include "player/prefs/RedirectCache.h"

#include "storage/kvs/KvsManager.h"

namespace Brevant::App::ClientData::Prefs {

using Core::Manager::KvsManager;

RedirectCache RedirectCache::ReadCache() {
    return KvsManager::Instance().SafeGetDataSync<RedirectCache>();
}

void RedirectCache::RemoveCache() {
    KvsManager::Instance().Delete<RedirectCache>();
}

void RedirectCache::WriteCache() {
    KvsManager::Instance().SetData(*this);
}

}  // namespace Brevant::App::ClientData::Prefs
