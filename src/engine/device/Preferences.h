#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

// The small key-value store the game keeps between runs: text, 32-bit integers and floats under text
// keys. It lives in one file in the persistent folder, read on first use. Changes stay in memory until
// Save (which the application's quit also runs); Save replaces the file atomically, so an interrupted
// save leaves the last saved store as it was. A store file that does not read back whole is logged,
// kept aside as "<file>.damaged" for a look, and the store starts empty rather than half-filled.
// Meant for the main thread, but every call is guarded.
class Preferences {
public:
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // A key holding another type reads as the fallback.
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    // Setting a key replaces its value whatever type it held.
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);

    // Writes unsaved changes. Returns false, with the reason logged, when the file cannot be written;
    // the changes then stay in memory for the next try.
    static bool Save();

    static std::filesystem::path FilePath();
    // Moves the store to another folder (empty: back to the persistent folder) and forgets what is in
    // memory, unsaved changes included. For tests.
    static void UseFolder(const std::filesystem::path& folder);
    // Forgets what is in memory, unsaved changes included; the next use reads the file again.
    static void Reload();
};

}  // namespace Engine
