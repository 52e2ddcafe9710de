#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Settings.h"

namespace TestSupport {

// Settings a test changes, put back as they were when Restore is called or the object ends: for a test
// that needs the earlier values again before its session ends, which drops every override anyway.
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
