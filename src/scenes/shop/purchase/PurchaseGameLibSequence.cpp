/*
 * Turns a payment failure code into an error model in two steps: Payment describes the code, and
 * the error_code of that description picks the model. SafeCall then hands the model to the action.
 */
#include "scenes/shop/purchase/PurchaseGameLibSequence.h"

#include "foundation/extensions/ActionExtension.h"
#include "network/account/GameLibErrorClassification.h"
#include "platform/quenta/Payment.h"

namespace Solvane::Purchase {

void PurchaseGameLibSequence::OnProcessFailure(std::int32_t code, const std::string& /*message*/,
                                               const OnErrorModel& action) {
    const QuentaGameLib::PaymentError error = QuentaGameLib::Payment::getError(code);
    Brevant::Extensions::ActionExtension::SafeCall(
        action, GameLib::GameLibErrorClassification::GetPaymentErrorModel(error.error_code));
}

}  // namespace Solvane::Purchase
