#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/locator/DefaultContainer.h"
#include "network/download/HttpDownload.h"
#include "network/url/ResourceType.h"

namespace Brevant::Core::Manager {

// What the content lists and the download queue use of the layers above them: the request wrapper's
// content-network downloads and addresses, the OK dialog and the logout to the title. The composition
// root binds the game's own in the service locator; each use resolves it.
class IResourceDownloadHost {
public:
    using Bytes = Http::HttpDownload::Bytes;
    using BodyCallback = std::function<void(const Bytes&)>;
    using ProgressCallback = std::function<void(float)>;
    using Action = std::function<void()>;

    virtual ~IResourceDownloadHost() = default;

    // A downloaded body as the bytes of a text or file, without a copy.
    static std::string_view AsText(const Bytes& bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
    // The host the composition root bound.
    static std::shared_ptr<IResourceDownloadHost> Bound() {
        return Solvane::Common::DefaultContainer::Resolve<IResourceDownloadHost>();
    }

    // The content folder of a kind of resource, ending in "/".
    virtual std::string GetResourceUrl(Config::ResourceType type) = 0;
    // A download from the content network: the whole body, transfer fractions from 0 to 1, or, once
    // the download service has given up, onError. onRetry is never called.
    virtual void RequestDownloadByCdn(std::string url, BodyCallback onSuccess, ProgressCallback onProgress,
                                      Action onError, Action onRetry) = 0;
    // The same with the body written to the target's file, never held in memory: onSuccess is handed
    // no bytes, the file holds them.
    virtual void RequestDownloadToFileByCdn(std::string url, Http::DownloadTarget target, BodyCallback onSuccess,
                                            ProgressCallback onProgress, Action onError) = 0;
    // The standard OK dialog with the text; onOk runs once it has closed.
    virtual void OpenOkDialog(std::string message, Action onOk) = 0;
    // Logs out locally and returns to the title scene.
    virtual void LogoutToTitle() = 0;
};

}  // namespace Brevant::Core::Manager
