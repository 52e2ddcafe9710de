#include "devtools/PaymentStandIn.h"

#include "platform/quenta/Payment.h"

namespace Brevant::Support {

QuentaGameLib::LocalPaymentPlugin* PaymentStandIn() {
    return dynamic_cast<QuentaGameLib::LocalPaymentPlugin*>(&QuentaGameLib::Payment::Plugin());
}

}  // namespace Brevant::Support
