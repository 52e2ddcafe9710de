#pragma once

#include <string>

namespace Brevant::Core::Config {

// The game's compiled-in configuration and the addresses built from the active server environment.
class BrevantGlobalDefine {
public:
    static constexpr const char* ApiUrlScheme = "https://";

    // The game server's base address in the active environment.
    static std::string GetApiUrl();
};

}  // namespace Brevant::Core::Config
