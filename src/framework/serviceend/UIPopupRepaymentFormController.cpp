/*
 * Takes a refund application from two typed addresses to a registered request. OnClickRepayment
 * compares the inputs and asks the server, onConfirmed shows the player the address that came
 * back, and agreeing runs regist, whose answer opens the receipt. The order matters because regist
 * sends mailAddress, which onConfirmed fills.
 */
#include "framework/serviceend/UIPopupRepaymentFormController.h"

#include <optional>

#include "framework/serviceend/ServiceEndPopup.h"
#include "framework/serviceend/UIPopupRepaymentEndController.h"
#include "services/calls/refund/RefundConfirmService.h"
#include "services/calls/refund/RefundRegistService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"

namespace Brevant::Core::Scene {
namespace {

using Data::Service::Refund::RefundConfirmService;
using Data::Service::Refund::RefundRegistService;
namespace Refund = Data::TypeMap::Refund;

}  // namespace

UIPopupRepaymentFormController* UIPopupRepaymentFormController::Open(std::int32_t sendMoney) {
    auto* controller = ServiceEndPopup::Copy<UIPopupRepaymentFormController>(PrefabPath);
    // The view is required: without it there is neither a place for the amount nor an address to
    // read.
    if (!controller || !controller->view) {
        return nullptr;
    }
    controller->view->SetSendMoney(sendMoney);
    return ServiceEndPopup::Frame(*controller, Title, ServiceEndPopup::Mode::Normal) ? controller : nullptr;
}

void UIPopupRepaymentFormController::OnClickRepayment() {
    // A missing view gives two empty strings, which the check below turns away before a request is
    // made.
    const std::string first = view ? view->MailAdress1() : std::string();
    const std::string second = view ? view->MailAdress2() : std::string();
    // Only an empty or mistyped address is caught here; whether it is an address is the server's call.
    if (first.empty() || first != second) {
        // The comparison is exact, so a difference in letter case alone ends here too.
        UI::UIDialogOk::Open(MismatchMessage, nullptr);
        return;
    }
    // The answer can arrive after the popup has gone; the reference is tested before it is used,
    // and a late answer is then dropped.
    const Engine::Ref<UIPopupRepaymentFormController> self(this);
    RefundConfirmService::RefundConfirm(
        first, second,
        [self](const std::optional<Refund::RefundConfirmRes>& res) {
            if (self && res) {
                self->onConfirmed(res->confirm.mailAddress);
            }
        },
        [](const Solvane::Http::DorroResError& error, const auto&) {
            ServiceEndPopup::ShowRequestError(RefundConfirmService::RefundConfirmUrl, error.code,
                                              error.reason);
        });
}

void UIPopupRepaymentFormController::onConfirmed(const std::string& confirmedAddress) {
    mailAddress = confirmedAddress;
    const Engine::Ref<UIPopupRepaymentFormController> self(this);
    // The message ends in a line break, which puts the address on its own line. Cancelling has no
    // handler, so nothing is registered, and a later confirmation overwrites mailAddress.
    UI::UIDialogYesNo::Open(
        std::string(ConfirmMessage) + mailAddress, "OK",
        [self] {
            if (self) {
                self->regist();
            }
        },
        "キャンセル", nullptr);
}

void UIPopupRepaymentFormController::regist() {
    RefundRegistService::RefundRegist(
        mailAddress,
        [](const std::optional<Refund::RefundRegistRes>& res) {
            if (res) {
                UIPopupRepaymentEndController::Open(*res);
            }
        },
        [](const Solvane::Http::DorroResError& error, const auto&) {
            ServiceEndPopup::ShowRequestError(RefundRegistService::RefundRegistUrl, error.code, error.reason);
        });
}

}  // namespace Brevant::Core::Scene
