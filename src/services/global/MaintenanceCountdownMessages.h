#pragma once

#include <string>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/AppResBase.h"

namespace Brevant::Data::TypeMap::Global {

// Whether a maintenance is about to begin, asked before a play starts.
struct MaintenanceCountdownReq {
    SOLVANE_RECORD(MaintenanceCountdownReq)
};

struct GetMaintenanceCountdown {
    bool isSoon = false;
    Solvane::DateTime expiredTime;  // the notice holds until then
    std::string message;

    SOLVANE_RECORD(GetMaintenanceCountdown, isSoon, expiredTime, message)
};

struct MaintenanceCountdownRes : AppResBase {
    GetMaintenanceCountdown getMaintenanceCountdown;

    SOLVANE_RECORD(MaintenanceCountdownRes, getMaintenanceCountdown)
};

}  // namespace Brevant::Data::TypeMap::Global
