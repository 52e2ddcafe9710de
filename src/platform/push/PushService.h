#pragma once

#include "platform/ServiceSlot.h"
#include "platform/push/IPushService.h"
#include "platform/push/LocalPushService.h"

namespace Platform {

using PushService = ServiceSlot<IPushService, LocalPushService>;

}  // namespace Platform
