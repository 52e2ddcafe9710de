#include "assets/contents/ResourceDownloadManager.h"

#include "foundation/config/ApplicationVariables.h"

namespace Brevant::Core::Manager {

std::string ResourceDownloadManager::LocalAssetPath() {
    return Solvane::Common::ApplicationVariables::temporaryCachePath();
}

}  // namespace Brevant::Core::Manager
