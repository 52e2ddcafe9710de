#pragma once

#include <string>

#include "foundation/records/Record.h"

namespace Solvane::Akamai {

// Asks the game server for a new content-network token.
struct CreateTokenReq {
    SOLVANE_RECORD(CreateTokenReq)
};

struct CreateTokenRes {
    std::string token;  // the token's text form (STToken)

    SOLVANE_RECORD(CreateTokenRes, token)
};

}  // namespace Solvane::Akamai
