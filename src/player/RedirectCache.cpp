#include "player/RedirectCache.h"

#include "engine/device/Preferences.h"

namespace Brevant::App::ClientData::Prefs {
namespace {

// Stored records are kept under their type's full name.
constexpr const char* StoreKey = "Brevant.App.ClientData.Prefs.RedirectCache";

}  // namespace

RedirectCache RedirectCache::ReadCache() {
    RedirectCache cache;
    cache.RedirectCount = Engine::Preferences::GetInt(StoreKey, 0);
    return cache;
}

void RedirectCache::WriteCache() const {
    Engine::Preferences::SetInt(StoreKey, RedirectCount);
}

}  // namespace Brevant::App::ClientData::Prefs
