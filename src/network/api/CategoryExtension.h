#pragma once

#include <string>

#include "network/api/VersionCategory.h"

namespace Brevant::Core::Manager {

class CategoryExtension {
public:
    // "X-{0}-VERSION" with the category's name, as in X-CLIENT_MINIMUM-VERSION; made once per category.
    static const std::string& ToHeaderName(VersionCategory category);
};

}  // namespace Brevant::Core::Manager
