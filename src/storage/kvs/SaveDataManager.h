#pragma once

#include <cstdint>
#include <string>

#include "foundation/defines/SaveDataDefine.h"
#include "foundation/locator/SingletonComponent.h"

namespace Brevant::Core::Manager {

// A thin front on the device preferences for single numbers and texts under tag keys
// ("SaveDataTag_LastPlayedMusic"). A write is saved to the device at once, like the key-value store's.
// A component singleton on the client library's root object, started once by the application manager.
class SaveDataManager : public Solvane::Common::SingletonComponent<SaveDataManager> {
public:
    using SaveDataTag = Define::SaveDataDefine::SaveDataTag;

    static void Startup() { Instance(); }

    bool HasKey(SaveDataTag tag) const;
    std::int32_t GetInt(SaveDataTag tag, std::int32_t defaultValue = 0) const;
    void SetInt(SaveDataTag tag, std::int32_t value);
    float GetFloat(SaveDataTag tag, float defaultValue = 0.0f) const;
    void SetFloat(SaveDataTag tag, float value);
    std::string GetString(SaveDataTag tag, const std::string& defaultValue = "") const;
    void SetString(SaveDataTag tag, const std::string& value);
};

}  // namespace Brevant::Core::Manager
