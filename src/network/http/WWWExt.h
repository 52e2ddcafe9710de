#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class WebRequest;
}

namespace Solvane::Http::Util {

// The HTTP status of a failed web request, read from the front of its error text ("404 Not Found").
class WWWExt {
public:
    // 0 without an error text or when its first word is not a number.
    static std::int32_t ErrorStatusCode(const Engine::WebRequest& request);
    static std::int32_t ErrorStatusCode(const std::optional<std::string>& errorText);
    // Whether that status is above 399.
    static bool HasErrorStatusCode(const Engine::WebRequest& request);
};

}  // namespace Solvane::Http::Util
