#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "network/url/ResourceType.h"

namespace Brevant::Core::Config {

// The game's compiled-in configuration: the addresses built from the active server environment, and
// the one-time binding of every configuration and service of the client library.
class BrevantGlobalDefine {
public:
    static constexpr const char* ApiUrlScheme = "https://";
    static constexpr const char* WebUrlScheme = "https://";
    static constexpr const char* SupportMailAddress = "xxxxx";
    static constexpr const char* AppPublicSiteURL = "xxxxx";
    // The client is the Android build of the game.
    static constexpr const char* platform = "Android";
    // True in a debug build, false in a release one: the build's one notion, which the engine keeps.
    static bool IsDebugBuild();

    using ResourceType = Config::ResourceType;

    // The game server's base address in the active environment.
    static std::string GetApiUrl();
    // The base address joined with a path that starts with "/".
    static std::string GetApiUrl(std::string_view path);
    static std::string GetWebUrl(std::string_view path);
    // The content folder of a kind of resource, ending in "/".
    static std::string GetResourceUrl(ResourceType type);
    static std::string GetGameServerDomain();
    // The store page of the platform (settings "store.google_play_url", "store.apple_store_url").
    static std::string GetStoreURL();
    static bool HasProductionOrJudgeSettings();

    // Binds every configuration and service of the client library once per run, then starts analytics
    // and crash reports; later calls do nothing. The request wrapper calls it when it is first used, so
    // the bindings exist before the first server call.
    static void Initilize();
    static bool hasBeenInitialized();

private:
    static void staticSetUp();
    static void bindConfigurations();
    static void startServices();
    static void initAPI();
};

}  // namespace Brevant::Core::Config
