#pragma once

#include <string>

#include "network/url/LocalUrl.h"

namespace Solvane::Http {

// A file in the folder of files shipped inside the app package; a relative path is taken from there.
class StreamingAssetsUrl : public LocalUrl {
public:
    explicit StreamingAssetsUrl(const std::string& path);
};

}  // namespace Solvane::Http
