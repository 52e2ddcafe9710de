#include "assets/loaders/LoaderDownload.h"

#include <utility>

#include "assets/contents/ResourceDownloadManager.h"

namespace Brevant::Core::Manager {

void LoaderDownload::TryDownload(const std::string& downloadName, std::function<void()> onSuccess,
                                 std::function<void()> onError) {
    ResourceDownloadManager& downloads = ResourceDownloadManager::Instance();
    if (!downloads.IsDownload(downloadName)) {
        onSuccess();
        return;
    }
    downloads.Download(
        ResourceDownloadManager::ResourceType::AssetBundle, downloadName,
        [onSuccess = std::move(onSuccess)](const std::string&, const ResourceDownloadManager::Bytes&) {
            onSuccess();
        },
        nullptr, std::move(onError), nullptr);
}

}  // namespace Brevant::Core::Manager
