#pragma once

#include <array>
#include <cstdint>

#include "foundation/records/EnumNames.h"

namespace Brevant::Core::Manager {

// The versions the server announces in its answer headers. Kept apart from the version manager so that
// the stored versions and the header names can name a category without the manager itself.
enum class VersionCategory : std::int32_t { CLIENT = 0, CLIENT_MINIMUM = 1, MASTER = 2, RESOURCE = 3 };

inline constexpr int VersionCategoryLength = 4;
inline constexpr std::array<VersionCategory, VersionCategoryLength> VersionCategories{
    VersionCategory::CLIENT, VersionCategory::CLIENT_MINIMUM, VersionCategory::MASTER,
    VersionCategory::RESOURCE};

}  // namespace Brevant::Core::Manager

SOLVANE_ENUM_NAMES(Brevant::Core::Manager::VersionCategory, CLIENT, CLIENT_MINIMUM, MASTER, RESOURCE);
