/*
 * Chooses between the shipped and the downloaded message catalogs by the active scene's name. The
 * constructor stores a function, not a path, and each lookup outside the listed scenes calls it
 * again, so a folder that changes later is picked up.
 */
#include "foundation/config/LocalizeConfigBrevant.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/device/ApplicationFolders.h"
#include "engine/scene/SceneManager.h"

namespace Brevant::Localizer {

LocalizeConfigBrevant::LocalizeConfigBrevant(FolderSource downloadedContentFolder)
    : downloadedContentFolder_(std::move(downloadedContentFolder)) {
    // An empty std::function would otherwise throw std::bad_function_call, and not before the
    // first lookup that needs the downloaded folder.
    if (!downloadedContentFolder_) {
        throw std::invalid_argument("the catalog configuration needs the downloaded content's folder");
    }
}

std::string LocalizeConfigBrevant::GetDefaultMessageCatalogDirectoryPath() {
    const std::string& scene = Engine::SceneManager::ActiveSceneName();
    // The screens a fresh device reaches before its first login, which brings the downloaded catalog.
    if (scene == "SceneTitle" || scene == "SceneLoading" || scene == "SceneCollectionBook") {
        return (std::filesystem::path(Engine::ApplicationFolders::StreamingAssetsPath()) / "locales")
            .string();
    }
    return (std::filesystem::path(downloadedContentFolder_()) /
            "localize/locales")
        .string();
}

std::string LocalizeConfigBrevant::GetDefaultMessageCatalogDomainName() {
    return "messages";
}

}  // namespace Brevant::Localizer
