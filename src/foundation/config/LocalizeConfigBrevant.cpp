#include "foundation/config/LocalizeConfigBrevant.h"

#include <filesystem>

#include "assets/contents/ResourceDownloadManager.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/scene/SceneManager.h"

namespace Brevant::Localizer {

std::string LocalizeConfigBrevant::GetDefaultMessageCatalogDirectoryPath() {
    const std::string& scene = Engine::SceneManager::ActiveSceneName();
    if (scene == "SceneTitle" || scene == "SceneLoading") {
        return (std::filesystem::path(Engine::ApplicationFolders::StreamingAssetsPath()) / "locales")
            .string();
    }
    return (std::filesystem::path(Core::Manager::ResourceDownloadManager::LocalAssetPath()) /
            "localize/locales")
        .string();
}

std::string LocalizeConfigBrevant::GetDefaultMessageCatalogDomainName() {
    return "messages";
}

}  // namespace Brevant::Localizer
