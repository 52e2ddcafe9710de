/*
 * Totals the clearNum of every entry in one list, so an empty list gives 0 and a stage listed
 * twice counts twice.
 */
#include "services/profile/ClearCountContainer.h"

#include <numeric>

namespace Brevant::Data::Record::Profile {

std::int32_t ClearCountContainerExtension::GetClearNum(const std::vector<ClearCountData>& counts) {
    return std::accumulate(
        counts.begin(), counts.end(), std::int32_t{0},
        [](std::int32_t sum, const ClearCountData& count) { return sum + count.clearNum; });
}

}  // namespace Brevant::Data::Record::Profile
