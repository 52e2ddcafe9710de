#pragma once

#include <string>

#include "engine/core/SourceLocation.h"

namespace Brevant::Core::Utility {

// Log prefixes that name the calling class, read from the caller's own location.
class UtilityDebug {
public:
    // "Class : method-with-signature: ", the method as the compiler spells it (return type, name and
    // parameter types).
    static std::string FullName(Engine::SourceLocation caller = Engine::SourceLocation::current());
    // "[Class] ".
    static std::string ClassName(Engine::SourceLocation caller = Engine::SourceLocation::current());
};

}  // namespace Brevant::Core::Utility
