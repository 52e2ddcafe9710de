#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "storage/records/AppRecordBase.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::Record::Global {

// The maintenance notice in storable form. No call stores it.
struct MaintenanceCountdownRecord : AppRecordBase {
    std::int32_t id = 0;
    bool isSoon = false;
    std::string message;
    Solvane::DateTime expiredTime;

    SOLVANE_RECORD(MaintenanceCountdownRecord, id, isSoon, message, expiredTime)
    SOLVANE_PRIMARY_KEY(MaintenanceCountdownRecord, id)
};

}  // namespace Brevant::Data::Record::Global
