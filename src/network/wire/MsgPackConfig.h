#pragma once

#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "network/wire/IMsgPackConfig.h"

namespace Brevant::Core::Config {

// The game's payload key (setting "api.crypt_key", 16 printable characters) and the namespaces whose
// records travel in interface fields.
class MsgPackConfig : public Solvane::Http::IMsgPackConfig {
public:
    std::string GetCryptKey() const override { return Engine::Settings::Get("api.crypt_key"); }
    std::vector<std::string> GetSubjectNamespacesForTypemapGenerator() const override {
        return {"Solvane", "Brevant"};
    }
};

}  // namespace Brevant::Core::Config
