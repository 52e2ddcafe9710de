/*
 * Answers a setting's text from three layers in turn: overrides made in code, the environment,
 * then a map read from a JSON file. The typed getters build on Find and convert the text it
 * returns. The maps live in the session behind one mutex, and the helpers ending in Locked expect
 * their caller to hold it. The file is read on the first lookup that gets past the first two
 * layers, or earlier through Load or LoadFile.
 */
#include "engine/core/Settings.h"

#include <BuildInfo.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Session.h"
#include "engine/core/WholeNumber.h"

namespace Engine {
namespace {

struct SettingsStore {
    static constexpr SessionStage kSessionStage = SessionStage::Settings;
    std::mutex mutex;
    std::map<std::string, std::string> file;
    std::map<std::string, std::string> overrides;
    bool loaded = false;
};

SettingsStore& settingsStore() {
    return Session::Current().Get<SettingsStore>();
}

// Strings are taken as they are, since dump() would keep their quotes; other values become their
// JSON spelling, so true gives "true" and 5 gives "5".
std::string toText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.dump();
}

void loadLocked(SettingsStore& s, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("settings file cannot be read: " + path);
    }
    // With exceptions off, a syntax error comes back as a discarded value, so bad syntax and a
    // non-object end in the same error.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        throw std::runtime_error("settings file is not a JSON object: " + path);
    }
    // Cleared only after the parse has succeeded, so an unreadable or malformed file leaves the
    // earlier values in place.
    s.file.clear();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it->is_object() || it->is_array()) {
            throw std::runtime_error("settings key '" + it.key() + "' must hold a plain value");
        }
        s.file[it.key()] = toText(*it);
    }
    s.loaded = true;
}

void ensureLoadedLocked(SettingsStore& s) {
    if (s.loaded) {
        return;
    }
    const char* path = std::getenv("BREVANT_SETTINGS");
    loadLocked(s, path && *path ? path : BuildInfo::kDefaultSettingsFile);
}

}  // namespace

void Settings::Load() {
    SettingsStore& s = settingsStore();
    std::lock_guard lock(s.mutex);
    // Forces a fresh read; if that throws, the flag stays false and the next lookup that needs the
    // file tries again.
    s.loaded = false;
    ensureLoadedLocked(s);
}

void Settings::LoadFile(const std::string& path) {
    SettingsStore& s = settingsStore();
    std::lock_guard lock(s.mutex);
    loadLocked(s, path);
}

std::string Settings::EnvironmentName(const std::string& key) {
    std::string name = "BREVANT_";
    for (char c : key) {
        // "server.api-base" becomes "BREVANT_SERVER_API_BASE"; keys that differ only in '.' and
        // '-' share one variable. The unsigned char cast matters because toupper is undefined for
        // negative values.
        name += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

std::optional<std::string> Settings::Find(const std::string& key) {
    SettingsStore& s = settingsStore();
    std::lock_guard lock(s.mutex);
    if (auto it = s.overrides.find(key); it != s.overrides.end()) {
        return it->second;
    }
    if (const char* env = std::getenv(EnvironmentName(key).c_str())) {
        // A variable that is set but empty still counts as found and hides the file's value.
        return std::string(env);
    }
    ensureLoadedLocked(s);
    if (auto it = s.file.find(key); it != s.file.end()) {
        return it->second;
    }
    return std::nullopt;
}

std::string Settings::Get(const std::string& key) {
    if (auto value = Find(key)) {
        return *value;
    }
    throw std::out_of_range("setting not found: " + key);
}

std::string Settings::GetOr(const std::string& key, const std::string& fallback) {
    return Find(key).value_or(fallback);
}

int Settings::GetInt(const std::string& key, int fallback) {
    auto value = Find(key);
    if (!value) {
        return fallback;
    }
    // Text that is not wholly a number, such as "12px", gives the fallback, just like a missing
    // key.
    return WholeNumber<int>(*value).value_or(fallback);
}

double Settings::GetDouble(const std::string& key, double fallback) {
    auto value = Find(key);
    if (!value) {
        return fallback;
    }
    // Read without the C locale, so "0.5" reads the same on every device.
    return WholeNumber<double>(*value).value_or(fallback);
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    auto value = Find(key);
    if (!value) {
        return fallback;
    }
    // The fallback serves only a missing key: a value such as "yes" or "TRUE" reads as false.
    return *value == "true" || *value == "1";
}

void Settings::Override(const std::string& key, const std::string& value) {
    SettingsStore& s = settingsStore();
    std::lock_guard lock(s.mutex);
    s.overrides[key] = value;
}

}  // namespace Engine
