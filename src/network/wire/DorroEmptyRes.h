#pragma once

#include "foundation/records/Record.h"

namespace Solvane::Http {

// The response of a call whose answer carries no payload of its own.
struct DorroEmptyRes {
    SOLVANE_RECORD(DorroEmptyRes)
};

}  // namespace Solvane::Http
