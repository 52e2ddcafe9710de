#pragma once

namespace Solvane::FileManager {

class IFileManagerConfig {
public:
    virtual ~IFileManagerConfig() = default;
    // Whether Android builds keep their files in internal storage; the file manager itself does not ask.
    virtual bool GetAndroidUseForceInternalStorage() const = 0;
};

}  // namespace Solvane::FileManager
