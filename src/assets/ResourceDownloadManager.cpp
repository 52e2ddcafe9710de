#include "assets/ResourceDownloadManager.h"

#include "engine/ApplicationFolders.h"

namespace Brevant::Core::Manager {

std::string ResourceDownloadManager::LocalAssetPath() {
    return Engine::ApplicationFolders::TemporaryCachePath();
}

}  // namespace Brevant::Core::Manager
