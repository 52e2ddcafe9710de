#pragma once

#include <map>
#include <optional>
#include <string>

namespace Engine {

// Build and run settings: server addresses, keys, salts, app ids and device facts. They come from one
// JSON file of flat dotted keys ("server.api_base"); an environment variable named BREVANT_ followed by
// the key in upper case with dots as underscores ("BREVANT_SERVER_API_BASE") overrides a value, and
// tests may override values in code. The repository's file carries test values only.
class Settings {
public:
    // Loads the file named by BREVANT_SETTINGS, or the build's default file. Throws
    // std::runtime_error when the file cannot be read or is not a flat JSON object.
    static void Load();
    static void LoadFile(const std::string& path);

    static std::optional<std::string> Find(const std::string& key);
    // Throws std::out_of_range naming the key when it is not set.
    static std::string Get(const std::string& key);
    static std::string GetOr(const std::string& key, const std::string& fallback);
    static int GetInt(const std::string& key, int fallback);
    static double GetDouble(const std::string& key, double fallback);
    static bool GetBool(const std::string& key, bool fallback);

    // Code overrides win over the environment and the file; tests use them.
    static void Override(const std::string& key, const std::string& value);

    static std::string EnvironmentName(const std::string& key);
};

}  // namespace Engine
