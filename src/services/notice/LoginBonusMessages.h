#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/basic/BasicDataRecords.h"

namespace Brevant::Data::TypeMap::LoginBonus {

// One bonus this login grants. The login bonus request is the empty request.
struct LoginBonusDataRecord {
    std::int32_t loginBonusMstId = 0;
    std::int32_t serialNo = 0;  // the day reached; 0 or less once every day was given

    SOLVANE_RECORD(LoginBonusDataRecord, loginBonusMstId, serialNo)
};

// presentDataCount: the presents waiting in the box once the bonus was granted.
using PresentData = Basic::PresentData;

struct GetLoginBonus {
    std::vector<LoginBonusDataRecord> loginBonusData;
    PresentData presentData;

    SOLVANE_RECORD(GetLoginBonus, loginBonusData, presentData)
};

struct GetLoginBonusRes : AppResBase {
    GetLoginBonus getLoginBonus;

    SOLVANE_RECORD(GetLoginBonusRes, getLoginBonus)
};

}  // namespace Brevant::Data::TypeMap::LoginBonus
