#pragma once

#include <string_view>

#include "network/url/RemoteUrl.h"

namespace Solvane::Http {

// An address on the game server: the configured base address (IDorroConfig) joined with a path.
class DorroUrl : public RemoteUrl {
public:
    explicit DorroUrl(std::string_view path);
};

}  // namespace Solvane::Http
