#pragma once

#include <string>

#include "foundation/extensions/Version.h"

namespace Brevant::Extensions {

class VersionExtension {
public:
    // "v{0}.{1}.{2}.{3}" of major, minor, build and revision; numbers not given print as -1.
    static std::string ToResourceVersion(const Solvane::Version& version);
};

}  // namespace Brevant::Extensions
