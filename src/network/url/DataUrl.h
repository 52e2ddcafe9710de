#pragma once

#include <string>

#include "network/url/LocalUrl.h"

namespace Solvane::Http {

// A file in the engine's data folder of the installed app; a relative path is taken from there.
class DataUrl : public LocalUrl {
public:
    explicit DataUrl(const std::string& path);
};

}  // namespace Solvane::Http
