#pragma once

#include <functional>
#include <memory>

#include "network/download/IDownloadErrorHandler.h"

namespace Brevant::Core::Manager {

// The game's dialogs for failed download jobs: a failure that retrying may fix asks whether to retry;
// any other failure, and a cancelled transfer, is a notice that ends in the logout to the title. While
// that logout runs, further notices are not shown. Make it with std::make_shared: the dialogs keep it.
class DownloadErrorHandler : public Http::IDownloadErrorHandler,
                             public std::enable_shared_from_this<DownloadErrorHandler> {
public:
    void OnNetworkError(const Solvane::Http::SolvaneHttpException& exception,
                        const std::shared_ptr<Http::HttpDownload>& lastReq) override;
    void OnNonRecoverableError(const Solvane::Http::SolvaneHttpException& exception,
                               const std::shared_ptr<Http::HttpDownload>& lastReq) override;
    void OnCancel() override;

    // Shows (true) or hides (false) the downloading indicator.
    std::function<void(bool)> DisplayConnecting;

    bool IsLogout() const { return isLogout; }

private:
    void displayConnecting(bool display) const;
    void notifyThenLogout(const std::string& message);
    void logout();

    // From the confirmation of a notice until its logout has ended.
    bool isLogout = false;
};

}  // namespace Brevant::Core::Manager
