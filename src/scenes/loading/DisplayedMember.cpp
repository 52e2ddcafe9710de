/*
 * Builds a member's record, joining the costume's and the character's digits into one number by
 * arithmetic.
 */
#include "scenes/loading/DisplayedMember.h"

namespace Brevant::Scenes::Loading {

DisplayedMember::DisplayedMember(std::int32_t costumeId, Personal personal, std::int32_t group,
                                 std::int32_t unit)
    : personal(personal), groupId(group), unitId(unit) {
    // For 201 the loop runs three times and shift reaches 1000; for 0 it stays 1.
    std::int32_t shift = 1;
    for (std::int32_t rest = static_cast<std::int32_t>(personal); rest > 0; rest /= 10) {
        shift *= 10;
    }
    memberId = costumeId * shift + static_cast<std::int32_t>(personal);
}

}  // namespace Brevant::Scenes::Loading
