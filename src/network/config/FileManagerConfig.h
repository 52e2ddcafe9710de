#pragma once

#include "foundation/config/FileManagerDefaultConfig.h"

namespace Brevant::Core::Config {

// The game keeps its files in internal storage.
class FileManagerConfig : public Solvane::FileManager::FileManagerDefaultConfig {
public:
    bool GetAndroidUseForceInternalStorage() const override { return true; }
};

}  // namespace Brevant::Core::Config
