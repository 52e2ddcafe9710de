/*
 * Places local assets under the application's temporary cache path, asked for anew on each call.
 */
#include "assets/ResourceDownloadManager.h"

#include "foundation/ApplicationVariables.h"

namespace Brevant::Core::Manager {

std::string ResourceDownloadManager::LocalAssetPath() {
    return Solvane::Common::ApplicationVariables::temporaryCachePath();
}

}  // namespace Brevant::Core::Manager
