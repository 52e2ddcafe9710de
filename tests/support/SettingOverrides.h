#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Settings.h"

namespace TestSupport {

// Settings a test changes, put back as they were when it ends. Clearing every override instead would
// also drop those of the local game server (its certificate), which outlives a single test.
class SettingOverrides {
public:
    SettingOverrides() = default;
    SettingOverrides(const SettingOverrides&) = delete;
    SettingOverrides& operator=(const SettingOverrides&) = delete;
    ~SettingOverrides() { Restore(); }

    void Set(const std::string& key, const std::string& value) {
        previous.emplace_back(key, Engine::Settings::GetOr(key, ""));
        Engine::Settings::Override(key, value);
    }

    // Latest change first, so a key set twice ends with its first value.
    void Restore() {
        for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
            Engine::Settings::Override(it->first, it->second);
        }
        previous.clear();
    }

private:
    std::vector<std::pair<std::string, std::string>> previous;
};

}  // namespace TestSupport
