#include "network/wrapper/DownloadErrorHandler.h"

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/NetworkManager.h"
#include "network/api/DorroAPIErrorQueue.h"
#include "network/download/HttpDownload.h"
#include "network/http/HttpStatusName.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"

namespace Brevant::Core::Manager {
namespace {

using Localizer::LocalizeUtil;

std::string statusName(const Solvane::Http::SolvaneHttpException& exception) {
    return Http::HttpStatusName(exception.StatusCode);
}

}  // namespace

void DownloadErrorHandler::OnNetworkError(const Solvane::Http::SolvaneHttpException& exception,
                                          const std::shared_ptr<Http::HttpDownload>& /*lastReq*/) {
    displayConnecting(false);
    std::shared_ptr<DownloadErrorHandler> self = shared_from_this();
    UI::UIDialogYesNo::Open(
        LocalizeUtil::GetString("Network_0002", statusName(exception)), LocalizeUtil::GetString("Common_Yes"),
        [self] {
            self->displayConnecting(true);
            Http::HttpDownload::Retry();
        },
        LocalizeUtil::GetString("Common_No"), [] { Http::HttpDownload::Abandon(); });
}

void DownloadErrorHandler::OnNonRecoverableError(const Solvane::Http::SolvaneHttpException& exception,
                                                 const std::shared_ptr<Http::HttpDownload>& /*lastReq*/) {
    displayConnecting(false);
    notifyThenLogout(LocalizeUtil::GetString("Network_0003", statusName(exception)));
}

void DownloadErrorHandler::OnCancel() {
    displayConnecting(false);
    notifyThenLogout(LocalizeUtil::GetString("Network_0004"));
}

void DownloadErrorHandler::displayConnecting(bool display) const {
    Extensions::ActionExtension::SafeCall(DisplayConnecting, display);
}

// During a logout nothing more is shown, and a job that fails meanwhile is given up with the others:
// kept in error, it would hold every later job waiting for an answer nobody is asked for.
void DownloadErrorHandler::notifyThenLogout(const std::string& message) {
    if (isLogout) {
        Http::HttpDownload::Abandon();
        return;
    }
    UI::UIDialogOk::Open(message, [self = shared_from_this()] { self->logout(); });
}

// The parked API calls go first: left queued, their callers would never hear that the session ended,
// and a later retry dialog would send them again without one.
void DownloadErrorHandler::logout() {
    isLogout = true;
    Solvane::Http::DorroAPIErrorQueue::Instance()->Abandon();
    Http::HttpDownload::Abandon();
    NetworkManager::NotifyLogout([self = shared_from_this()] { self->isLogout = false; });
}

}  // namespace Brevant::Core::Manager
