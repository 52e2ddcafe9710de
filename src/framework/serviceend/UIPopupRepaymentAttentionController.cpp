/*
 * Presents the refund notes in a popup and leads from there to the refund form. Open copies the
 * prefab, fills in the message and frames the result; after that each button handler works on its
 * own. The form does not open on the tap itself but from the answer to a request, because the
 * amount it displays comes from the server.
 */
#include "framework/serviceend/UIPopupRepaymentAttentionController.h"

#include <optional>

#include "framework/serviceend/ServiceEndPopup.h"
#include "framework/serviceend/UIPopupRepaymentFormController.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "services/calls/refund/RefundFormService.h"

namespace Brevant::Core::Scene {
namespace {

using Define::GameDefine;

}  // namespace

UIPopupRepaymentAttentionController* UIPopupRepaymentAttentionController::Open(const std::string& message) {
    auto* controller = ServiceEndPopup::Copy<UIPopupRepaymentAttentionController>(PrefabPath);
    if (!controller) {
        return nullptr;
    }
    if (controller->textComment) {
        controller->textComment->SetText(message);
    }
    // The title is left empty. A non-null result means the popup was both copied and framed.
    return ServiceEndPopup::Frame(*controller, "", ServiceEndPopup::Mode::Normal) ? controller : nullptr;
}

void UIPopupRepaymentAttentionController::OnClickRepayment() {
    using Data::Service::Refund::RefundFormService;
    // Neither callback captures this popup, so the answer is handled even if it has closed
    // meanwhile.
    RefundFormService::RefundForm(
        [](const std::optional<Data::TypeMap::Refund::RefundFormRes>& res) {
            // A success without a body still opens the form, with an amount of 0.
            UIPopupRepaymentFormController::Open(res ? res->form.sendMoney : 0);
        },
        [](const Solvane::Http::DorroResError& error, const auto&) {
            ServiceEndPopup::ShowRequestError(RefundFormService::RefundFormUrl, error.code, error.reason);
        });
}

void UIPopupRepaymentAttentionController::OnClickeTerms() {
    UI::UIPopupWebviewController::OpenLegal(GameDefine::LegalType::TermsOfService);
}

void UIPopupRepaymentAttentionController::OnClickJewelTerm() {
    UI::UIPopupWebviewController::OpenLegal(GameDefine::LegalType::TermsOfJuwel);
}

void UIPopupRepaymentAttentionController::OnClickPrivacyPolicy() {
    UI::UIPopupWebviewController::OpenLegal(GameDefine::LegalType::PrivacyPolicy);
}

void UIPopupRepaymentAttentionController::OnClickLawInfo() {
    UI::UIPopupWebviewController::OpenLegal(GameDefine::LegalType::TransactionTerms);
}

}  // namespace Brevant::Core::Scene
