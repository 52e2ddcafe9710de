#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// A call into a native plugin that the device refused: the plugin is missing, the method unknown or it
// threw on its side. Bridges pass it on to their callers as it is.
class NativeCallFailure : public std::runtime_error {
public:
    NativeCallFailure(const std::string& method, const std::string& reason)
        : std::runtime_error(method + ": " + reason), method_(method) {}

    const std::string& Method() const { return method_; }

private:
    std::string method_;
};

}  // namespace Platform
