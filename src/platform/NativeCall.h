#pragma once

#include <string>
#include <vector>

namespace Platform {

// One call a stand-in of a native plugin received: the native method's name and its arguments in
// order, as text (flags as "true" and "false", numbers in decimal).
struct NativeCall {
    std::string method;
    std::vector<std::string> arguments;

    bool operator==(const NativeCall&) const = default;
};

}  // namespace Platform
