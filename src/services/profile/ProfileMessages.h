/*
 * Carries a new player name in the request and a flag in the answer; changeName is text in one and
 * a bool in the other.
 */
#pragma once

#include <string>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"

namespace Brevant::Data::TypeMap::Profile {

struct ProfileChangeNameDataReq {
    std::string changeName;  // the new name, as typed

    SOLVANE_RECORD(ProfileChangeNameDataReq, changeName)
};

struct ProfileChangeNameDataRes : AppResBase {
    bool changeName = false;

    SOLVANE_RECORD(ProfileChangeNameDataRes, changeName)
};

}  // namespace Brevant::Data::TypeMap::Profile
