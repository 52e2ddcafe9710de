#pragma once

#include <string>
#include <string_view>

namespace Solvane::Http {

// The entry to the game server's API.
class DorroDataAPI {
public:
    // The configured base address (IDorroConfig) joined with an API path such as "/api/login", with
    // exactly one "/" between them.
    static std::string GetURL(std::string_view path);
};

}  // namespace Solvane::Http
