#pragma once

#include "platform/quenta/LocalPaymentPlugin.h"

namespace Brevant::Support {

// The run's payment service when it is the local stand-in, whose accounts a visit may fund and read;
// none when the run pays through another service.
QuentaGameLib::LocalPaymentPlugin* PaymentStandIn();

}  // namespace Brevant::Support
