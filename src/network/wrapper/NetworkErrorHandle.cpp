#include "network/wrapper/NetworkErrorHandle.h"

#include <array>
#include <string_view>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/text/StringExtension.h"
#include "foundation/text/T.h"
#include "network/NetworkManager.h"
#include "network/api/DorroAPIErrorQueue.h"
#include "network/http/ConnectionOperationScheduler.h"
#include "network/wire/DorroUserInfo.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"

namespace Brevant::Core::Manager {
namespace {

using Extensions::ActionExtension;
using Localizer::LocalizeUtil;
using Solvane::Http::DorroAPIErrorQueue;
using ClientOrder = Http::ErrorHandler::ClientOrder;

// The submissions of a finished play: giving one up loses the play, so the player is asked twice.
constexpr std::array<std::string_view, 4> GameResultPaths = {
    "/api/mission/result_puzzle",
    "/api/event/result_event_mission",
    "/api/event/result_event_tower_mission",
    "/api/score_attack/result_puzzle",
};

}  // namespace

void NetworkErrorHandle::OnRetry(const Api& /*api*/, std::int32_t /*attemptTimes*/) {}

void NetworkErrorHandle::OnRetryExpired(const Api& api) {
    if (givenUpForLogout(api)) {
        return;
    }
    displayConnecting(false, api);
    onError(api);
    auto self = shared_from_this();
    UI::UIDialogYesNo::Open(
        LocalizeUtil::GetString("Network_0005"), LocalizeUtil::GetString("Common_Yes"),
        [self, api] { self->retry(api); }, LocalizeUtil::GetString("Common_No"),
        [self] { self->giveUp(true); });
}

void NetworkErrorHandle::OnNetworkError(const Api& api,
                                        const Solvane::Http::SolvaneHttpException& /*exception*/) {
    if (givenUpForLogout(api)) {
        return;
    }
    displayConnecting(false, api);
    onError(api);
    auto self = shared_from_this();
    auto yes = [self, api] { self->retry(api); };
    if (isGameResult(api->Url())) {
        UI::UIDialogYesNo::Open(
            LocalizeUtil::GetString("Puzzle_0016"), LocalizeUtil::GetString("Puzzle_0018"), yes,
            LocalizeUtil::GetString("Puzzle_0019"), [self, api] { self->askAgainForResult(api); });
        return;
    }
    UI::UIDialogYesNo::Open(LocalizeUtil::GetString("Network_0006"), LocalizeUtil::GetString("Common_Yes"),
                            yes, LocalizeUtil::GetString("Common_No"), [self] { self->giveUp(false); });
}

void NetworkErrorHandle::OnNonRecoverableError(const Api& api) {
    if (givenUpForLogout(api)) {
        return;
    }
    onError(api);
    const std::int32_t code = api->FirstResError() ? api->FirstResError()->code : 0;
    auto self = shared_from_this();
    if (errorHandler.IsMaintenance(static_cast<std::uint32_t>(code))) {
        UI::UIDialogOk::Open(Solvane::Localize::T::Get()->GetString("Network_0015", code),
                             [self] { self->giveUp(false); });
        displayConnecting(false, api);
        return;
    }
    displayConnecting(false, api);
    const ClientOrder order = errorHandler.GetOrder(static_cast<std::uint32_t>(code));
    UI::UIDialogOk::Open(errorText(*api), [self, api, order] { self->actByOrder(api, order); });
}

void NetworkErrorHandle::OnNonRecoverableError(const Api& api,
                                               const Solvane::Http::SolvaneHttpException& /*exception*/) {
    if (givenUpForLogout(api)) {
        return;
    }
    displayConnecting(false, api);
    onError(api);
    UI::UIDialogOk::Open(errorText(*api), [self = shared_from_this()] { self->giveUp(false); });
}

void NetworkErrorHandle::OnCancel(const Api& api) {
    displayConnecting(false, api);
    if (isLogout || loggingOut || sentInAbandonedSession(*api)) {
        return;
    }
    UI::UIDialogOk::Open(errorText(*api), nullptr);
}

void NetworkErrorHandle::displayConnecting(bool display, const Api& api) const {
    ActionExtension::SafeCall(DisplayConnecting, display, api->Url());
}

void NetworkErrorHandle::onError(const Api& api) const {
    ActionExtension::SafeCall(OnError, api->FirstResError());
}

// Another dialog may have resent the call already; raising the busy count for a call that is not
// going out would leave nothing to lower it, and the busy sign would stay up for good.
void NetworkErrorHandle::retry(const Api& api) const {
    if (DorroAPIErrorQueue::Instance()->Contains(api)) {
        displayConnecting(true, api);
    }
    DorroAPIErrorQueue::Instance()->Retry();
}

bool NetworkErrorHandle::givenUpForLogout(const Api& api) {
    if (!loggingOut && !sentInAbandonedSession(*api)) {
        return false;
    }
    onError(api);
    DorroAPIErrorQueue::Instance()->Remove(api);
    api->Cancel();
    return true;
}

// A call still on the wire at a give-up ends after the logout, when its screen is gone: it was sent in
// the session the logout forgot, which no later login hands out again.
bool NetworkErrorHandle::sentInAbandonedSession(const Solvane::Http::IDorroAPI& api) const {
    return abandonedSession && api.BaseRequestContainer().sessionId == abandonedSession;
}

// The cancels that abandoning the queue brings show nothing while isLogout holds. After a retry dialog
// it holds until the logout notice is closed.
// The calls still waiting for a slot would go out only to fail in turn against a server that does not
// answer, each after its own time limit: they are given up with the parked ones.
void NetworkErrorHandle::giveUp(bool clearWhenNoticeCloses) {
    isLogout = true;
    loggingOut = true;
    const std::optional<std::string>& session = Solvane::Http::DorroUserInfo::SessionId();
    abandonedSession = session && !session->empty() ? session : std::nullopt;
    DorroAPIErrorQueue::Instance()->Abandon();
    Solvane::Http::ConnectionOperationScheduler::CancelWaiting();
    if (!clearWhenNoticeCloses) {
        isLogout = false;
    }
    NetworkManager::NotifyLogout([self = shared_from_this(), clearWhenNoticeCloses] {
        self->loggingOut = false;
        if (clearWhenNoticeCloses) {
            self->isLogout = false;
        }
    });
}

void NetworkErrorHandle::askAgainForResult(const Api& api) {
    auto self = shared_from_this();
    UI::UIDialogYesNo::Open(
        LocalizeUtil::GetString("Puzzle_0017"), LocalizeUtil::GetString("Puzzle_0018"),
        [self, api] { self->retry(api); }, LocalizeUtil::GetString("Puzzle_0019"),
        [self] { self->giveUp(false); });
}

void NetworkErrorHandle::actByOrder(const Api& api, ClientOrder order) {
    switch (order) {
        case ClientOrder::RETRY:
            DorroAPIErrorQueue::Instance()->Add(api);
            OnRetryExpired(api);
            return;
        case ClientOrder::THROUGH:
            api->Cancel();
            return;
        case ClientOrder::LOG_OUT:
        case ClientOrder::BLOCK:
            break;
    }
    giveUp(false);
}

// "code:{0}\n{1}" with the first server error; a call without one (every transport failure) has the
// logout notice's text.
std::string NetworkErrorHandle::errorText(const Solvane::Http::IDorroAPI& api) {
    const auto& error = api.FirstResError();
    if (!error) {
        return LocalizeUtil::GetString("Network_0013");
    }
    return "code:" + std::to_string(error->code) + "\n" +
           Extensions::StringExtension::ToNewLine(error->reason);
}

bool NetworkErrorHandle::isGameResult(const std::string& url) {
    for (std::string_view path : GameResultPaths) {
        if (url.ends_with(path)) {
            return true;
        }
    }
    return false;
}

}  // namespace Brevant::Core::Manager
