/*
 * Opens the service-end notice, fills it and leads into the refund steps. Open copies the
 * contents, starts the balance query for a known player and then frames the copy. The view is
 * filled only when the balance arrives, from the id and comment gathered in Open plus the jewels
 * and the time limit added in the callback. The repayment button fetches the refund notes first
 * and passes them to the attention popup.
 */
#include "framework/serviceend/UIPopupAppCloseController.h"

#include <array>
#include <string_view>
#include <utility>

#include "foundation/log/Debug.h"
#include "framework/ApplicationManager.h"
#include "framework/serviceend/ServiceEndPopup.h"
#include "framework/serviceend/UIPopupRepaymentAttentionController.h"
#include "platform/quenta/Payment.h"
#include "player/UserDataCacher.h"
#include "scenes/home/MailerController.h"
#include "services/calls/refund/RefundNotesService.h"

namespace Brevant::Core::Scene {
namespace {

// The forms the status document has written the end in, most precise first.
constexpr std::array<std::string_view, 6> kTimeLimitFormats = {"yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd HH:mm",
                                                               "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd'T'HH:mm:ss",
                                                               "yyyy/MM/dd",          "yyyy-MM-dd"};

}  // namespace

std::optional<Solvane::DateTime> UIPopupAppCloseController::ParseTimeLimit(const std::string& text) {
    // The first match wins. A slashed date with hours and minutes but no seconds fails the first
    // format and matches the second; a bare slashed date falls through to the fifth.
    for (std::string_view format : kTimeLimitFormats) {
        if (auto limit = Solvane::DateTime::TryParseExact(text, format)) {
            return limit;
        }
    }
    // Text in none of these forms gives no limit, and the view then leaves its limit text as it
    // is.
    return std::nullopt;
}

UIPopupAppCloseController* UIPopupAppCloseController::Open() {
    auto* controller = ServiceEndPopup::Copy<UIPopupAppCloseController>(PrefabPath);
    if (!controller) {
        return nullptr;
    }
    UIPopupAppCloseView::ClassData data;
    data.PlayerId = App::ClientData::UserDataCacher::GetCachedUserData().UserID;
    // Only a non-zero id starts the balance query.
    if (data.PlayerId != 0) {
        Engine::Ref<Manager::ApplicationManager> application = Manager::ApplicationManager::Instance();
        if (application) {
            data.Comment = application->AppliStatusEndText2.value_or("");
        }
        controller->queryBalance(std::move(data));
    }
    // Frame has already destroyed the contents when it returns false, so the pointer must not be
    // handed out. A balance query still under way copes with that through its Ref.
    if (!ServiceEndPopup::Frame(*controller, Title, ServiceEndPopup::Mode::Normal)) {
        return nullptr;
    }
    return controller;
}

void UIPopupAppCloseController::queryBalance(UIPopupAppCloseView::ClassData data) {
    // The answer can come after the popup has closed, so the callback holds a Ref and tests it
    // before using the view. data is captured by value, and the lambda is mutable because it
    // completes that copy.
    const Engine::Ref<UIPopupAppCloseController> self(this);
    QuentaGameLib::Payment::queryRefundBalance(
        [self, data](const QuentaGameLib::Balance& balance) mutable {
            if (!self) {
                return;
            }
            data.ChargeJewel = balance.balance_charge_gem;
            if (Engine::Ref<Manager::ApplicationManager> application =
                    Manager::ApplicationManager::Instance()) {
                data.TimeLimit = ParseTimeLimit(application->AppliStatusEndEndDate.value_or(""));
            }
            if (self->view) {
                self->view->SetData(data);
            }
        },
        [](std::int32_t code, const std::string& description) {
            // A failed query is only logged; SetData is not called on this path.
            Debug::LogErrorFormat("ERROR code: {0}, error: {1}", code, description);
        });
}

void UIPopupAppCloseController::OnClickContact() {
    UI::Menu::MailerController::OpenMailer();
}

void UIPopupAppCloseController::OnClickRepayment() {
    // Neither callback captures this, so the answer can be handled even if the notice has closed
    // in the meantime.
    Data::Service::Refund::RefundNotesService::RefundNotes(
        [](const std::optional<Data::TypeMap::Refund::RefundNotesRes>& res) {
            // An answer without a result still opens the attention popup, with empty notes.
            UIPopupRepaymentAttentionController::Open(res ? res->notes.notesText : std::string());
        },
        [](const Solvane::Http::DorroResError& error, const auto&) {
            ServiceEndPopup::ShowRequestError(Data::Service::Refund::RefundNotesService::RefundNotesUrl,
                                              error.code, error.reason);
        });
}

}  // namespace Brevant::Core::Scene
