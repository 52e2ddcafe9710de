/*
 * Stateless default answer: Android builds are not forced to keep files in internal storage.
 */
#pragma once

#include "foundation/config/IFileManagerConfig.h"

namespace Solvane::FileManager {

class FileManagerDefaultConfig : public IFileManagerConfig {
public:
    bool GetAndroidUseForceInternalStorage() const override { return false; }
};

}  // namespace Solvane::FileManager
