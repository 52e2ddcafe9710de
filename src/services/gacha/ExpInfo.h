#pragma once

#include <cstdint>

#include "foundation/records/Record.h"

namespace Brevant::Data::Record::Gacha {

// A member's center-skill experience and base experience before and after a draw or an exchange gave
// the member again.
struct ExpInfo {
    std::int32_t beforeExp = 0;
    std::int32_t beforeBaseExp = 0;
    std::int32_t afterExp = 0;
    std::int32_t afterBaseExp = 0;

    SOLVANE_RECORD(ExpInfo, beforeExp, beforeBaseExp, afterExp, afterBaseExp)
};

}  // namespace Brevant::Data::Record::Gacha
