#pragma once

#include <string>

#include "assets/contents/IResourceDownloadHost.h"

namespace Brevant::Core::Manager {

// The game's side of the content lists: the request wrapper's content downloads and resource
// addresses, its standard OK dialog, and the local logout that returns to the title.
class ResourceDownloadHost : public IResourceDownloadHost {
public:
    std::string GetResourceUrl(Config::ResourceType type) override;
    void RequestDownloadByCdn(std::string url, BodyCallback onSuccess, ProgressCallback onProgress,
                              Action onError, Action onRetry) override;
    void RequestDownloadToFileByCdn(std::string url, Http::DownloadTarget target, BodyCallback onSuccess,
                                    ProgressCallback onProgress, Action onError) override;
    void OpenOkDialog(std::string message, Action onOk) override;
    void LogoutToTitle() override;
};

}  // namespace Brevant::Core::Manager
