#pragma once

#include "platform/ServiceSlot.h"
#include "platform/attribution/IAttributionService.h"
#include "platform/attribution/LocalAttributionService.h"

namespace Platform {

using AttributionService = ServiceSlot<IAttributionService, LocalAttributionService>;

}  // namespace Platform
