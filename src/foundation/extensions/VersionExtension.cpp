#include "foundation/extensions/VersionExtension.h"

#include "foundation/text/CompositeFormat.h"

namespace Brevant::Extensions {

std::string VersionExtension::ToResourceVersion(const Solvane::Version& version) {
    return Solvane::CompositeFormat::Format("v{0}.{1}.{2}.{3}", version.Major(), version.Minor(),
                                            version.Build(), version.Revision());
}

}  // namespace Brevant::Extensions
