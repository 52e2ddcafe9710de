/*
 * Carries values between the refund form's widgets and its controller; Yen is static because the
 * receipt popup formats its amount with it too. Unset widgets are tolerated: the amount is skipped
 * and an address reads as empty.
 */
#include "framework/serviceend/UIPopupRepaymentFormView.h"

#include "foundation/extensions/IntExtension.h"

namespace Brevant::Core::Scene {

std::string UIPopupRepaymentFormView::Yen(std::int32_t amount) {
    return "¥" + Extensions::IntExtension::ToCammaSeparated(amount);
}

void UIPopupRepaymentFormView::SetSendMoney(std::int32_t sendMoney) {
    if (textRepayment) {
        textRepayment->SetText(Yen(sendMoney));
    }
}

std::string UIPopupRepaymentFormView::MailAdress1() const {
    return inputMail ? inputMail->Text() : std::string();
}

std::string UIPopupRepaymentFormView::MailAdress2() const {
    return inputMail2 ? inputMail2->Text() : std::string();
}

}  // namespace Brevant::Core::Scene
