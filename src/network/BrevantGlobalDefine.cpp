/*
 * Puts together the addresses the game uses from the active environment's domains, the platform
 * name and the settings. The API and web addresses share one game server domain and differ in
 * their scheme constant; resources have a domain of their own.
 */
#include "network/BrevantGlobalDefine.h"

#include <memory>

#include "engine/Settings.h"
#include "network/EnvironmentDefine.h"
#include "network/EnvironmentDefineJudge.h"
#include "network/EnvironmentDefineProd.h"

namespace Brevant::Core::Config {

std::string BrevantGlobalDefine::GetApiUrl() { return ApiUrlScheme + GetGameServerDomain(); }

// The path is appended as it stands, with no slash added between domain and path.
std::string BrevantGlobalDefine::GetApiUrl(std::string_view path) { return GetApiUrl() + std::string(path); }

std::string BrevantGlobalDefine::GetWebUrl(std::string_view path) {
    return WebUrlScheme + GetGameServerDomain() + std::string(path);
}

std::string BrevantGlobalDefine::GetResourceUrl(ResourceType type) {
    // Sound has one folder for every platform; other types use the platform's name, giving
    // "<domain>/Sound/" or, for instance, "<domain>/Android/".
    const std::string folder = type == ResourceType::Sound ? "Sound" : platform;
    return EnvironmentDefine::GetResourceFileServerDomain() + "/" + folder + "/";
}

std::string BrevantGlobalDefine::GetGameServerDomain() { return EnvironmentDefine::GetGameServerDomain(); }

std::string BrevantGlobalDefine::GetStoreURL() {
    // Every platform name other than "Android" gets the Apple store's address.
    return Engine::Settings::Get(std::string_view(platform) == "Android" ? "store.google_play_url"
                                                                        : "store.apple_store_url");
}

// Goes by the active object's type, so classes derived from either one count too; with no active
// environment both casts give null and the answer is false.
bool BrevantGlobalDefine::HasProductionOrJudgeSettings() {
    const auto& active = EnvironmentDefine::Instance();
    return std::dynamic_pointer_cast<EnvironmentDefineProd>(active) != nullptr ||
           std::dynamic_pointer_cast<EnvironmentDefineJudge>(active) != nullptr;
}

}  // namespace Brevant::Core::Config
