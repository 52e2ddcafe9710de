#pragma once

#include "platform/ServiceSlot.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/analytics/LocalAnalyticsService.h"

namespace Platform {

using AnalyticsService = ServiceSlot<IAnalyticsService, LocalAnalyticsService>;

}  // namespace Platform
