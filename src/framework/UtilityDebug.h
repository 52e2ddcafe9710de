#pragma once

#include <source_location>
#include <string>

namespace Brevant::Core::Utility {

// Log prefixes that name the calling class, read from the caller's own location.
class UtilityDebug {
public:
    // "Class : method-with-signature: ", the method as the compiler spells it (return type, name and
    // parameter types).
    static std::string FullName(std::source_location caller = std::source_location::current());
    // "[Class] ".
    static std::string ClassName(std::source_location caller = std::source_location::current());
};

}  // namespace Brevant::Core::Utility
