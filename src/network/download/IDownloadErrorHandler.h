#pragma once

#include <memory>

#include "network/http/SolvaneHttpException.h"

namespace Brevant::Http {

class HttpDownload;

// What the player is told when a download job fails or is cancelled; one object, bound in the service
// locator. lastReq is the job that failed.
class IDownloadErrorHandler {
public:
    virtual ~IDownloadErrorHandler() = default;
    // A failure that retrying may fix: the transport reasons up to NetworkError.
    virtual void OnNetworkError(const Solvane::Http::SolvaneHttpException& exception,
                                const std::shared_ptr<HttpDownload>& lastReq) = 0;
    virtual void OnNonRecoverableError(const Solvane::Http::SolvaneHttpException& exception,
                                       const std::shared_ptr<HttpDownload>& lastReq) = 0;
    virtual void OnCancel() = 0;
};

}  // namespace Brevant::Http
