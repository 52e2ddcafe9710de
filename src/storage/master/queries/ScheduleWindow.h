#pragma once

#include "foundation/time/DateTime.h"
#include "foundation/time/DateUtil.h"

namespace Brevant::Data::TypeMap::MasterData {

// The two ways a master row's window is judged: against a time the caller hands in, and against the
// server-corrected clock. Both ends count as inside.
struct ScheduleWindow {
    static bool Contains(Solvane::DateTime start, Solvane::DateTime end, Solvane::DateTime at) {
        return start <= at && at <= end;
    }
    static bool InForceNow(Solvane::DateTime start, Solvane::DateTime end) {
        return Common::Utility::DateUtil::IsRange(start, end);
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
