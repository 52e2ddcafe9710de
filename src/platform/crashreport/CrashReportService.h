#pragma once

#include "platform/ServiceSlot.h"
#include "platform/crashreport/ICrashReportService.h"
#include "platform/crashreport/LocalCrashReportService.h"

namespace Platform {

using CrashReportService = ServiceSlot<ICrashReportService, LocalCrashReportService>;

}  // namespace Platform
