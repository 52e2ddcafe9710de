#pragma once

#include "foundation/records/Record.h"

namespace Solvane::Http {

// The request of a call that sends nothing: no container is packed, nothing is signed.
struct DorroEmptyReq {
    SOLVANE_RECORD(DorroEmptyReq)
};

}  // namespace Solvane::Http
