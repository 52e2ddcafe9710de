/*
 * Keeps the header names in a table filled on first use, so the returned references stay valid
 * until the program ends.
 */
#include "network/api/CategoryExtension.h"

#include <array>

#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::Manager {

const std::string& CategoryExtension::ToHeaderName(VersionCategory category) {
    static const std::array<std::string, VersionCategoryLength> names = [] {
        std::array<std::string, VersionCategoryLength> made;
        for (VersionCategory each : VersionCategories) {
            // The category's number is its slot, so it must stay below VersionCategoryLength.
            made[static_cast<std::size_t>(each)] =
                Solvane::CompositeFormat::Format("X-{0}-VERSION", std::string(*Solvane::EnumName(each)));
        }
        return made;
    }();
    // A number beyond the table throws std::out_of_range.
    return names.at(static_cast<std::size_t>(category));
}

}  // namespace Brevant::Core::Manager
