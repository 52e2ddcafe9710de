/*
 * Reads and writes single preference values, each under the key SaveDataDefine::GetTag gives for
 * its tag. No value is held here: getters ask the preference store on each call, and setters save
 * the store before they return.
 */
#include "storage/kvs/SaveDataManager.h"

#include "engine/device/Preferences.h"

namespace Brevant::Core::Manager {

using Define::SaveDataDefine;
using Engine::Preferences;

// Tells a stored 0 from a missing entry, which GetInt with a default of 0 cannot.
bool SaveDataManager::HasKey(SaveDataTag tag) const {
    return Preferences::HasKey(SaveDataDefine::GetTag(tag));
}

std::int32_t SaveDataManager::GetInt(SaveDataTag tag, std::int32_t defaultValue) const {
    return Preferences::GetInt(SaveDataDefine::GetTag(tag), defaultValue);
}

void SaveDataManager::SetInt(SaveDataTag tag, std::int32_t value) {
    Preferences::SetInt(SaveDataDefine::GetTag(tag), value);
    // Runs on each set, so three sets in a row save the store three times.
    Preferences::Save();
}

float SaveDataManager::GetFloat(SaveDataTag tag, float defaultValue) const {
    return Preferences::GetFloat(SaveDataDefine::GetTag(tag), defaultValue);
}

void SaveDataManager::SetFloat(SaveDataTag tag, float value) {
    Preferences::SetFloat(SaveDataDefine::GetTag(tag), value);
    Preferences::Save();
}

std::string SaveDataManager::GetString(SaveDataTag tag, const std::string& defaultValue) const {
    return Preferences::GetString(SaveDataDefine::GetTag(tag), defaultValue);
}

void SaveDataManager::SetString(SaveDataTag tag, const std::string& value) {
    Preferences::SetString(SaveDataDefine::GetTag(tag), value);
    Preferences::Save();
}

}  // namespace Brevant::Core::Manager
