#pragma once

#include <memory>

#include "foundation/config/IFileManagerConfig.h"
#include "foundation/locator/DefaultContainer.h"

namespace Solvane::FileManager {

// Binds and resolves the file manager's configuration in the service locator.
class FileManagerConfigManager {
public:
    static void SetConfig(std::shared_ptr<IFileManagerConfig> config) {
        Common::DefaultContainer::Bind<IFileManagerConfig>(std::move(config));
    }
    static std::shared_ptr<IFileManagerConfig> GetConfig() {
        return Common::DefaultContainer::Resolve<IFileManagerConfig>();
    }
};

}  // namespace Solvane::FileManager
