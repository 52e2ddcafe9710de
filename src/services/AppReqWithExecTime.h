#pragma once

#include <cstdint>

#include "foundation/records/Record.h"

namespace Brevant::Data::TypeMap {

// Base of every request record that carries the moment it was posted: whole Unix seconds of the
// server clock, 0 until the posting service stamps it (RequestExtension::SetToken). Derived requests
// list their own fields with SOLVANE_RECORD_DERIVED, after this one.
struct AppReqWithExecTime {
    uint64_t executeTime = 0;

    SOLVANE_RECORD(AppReqWithExecTime, executeTime)

protected:
    // For the requests that are stamped when they are made rather than when they are posted.
    void stampNow();
};

}  // namespace Brevant::Data::TypeMap
