#pragma once

#include <string>

#include "network/url/LocalUrl.h"

namespace Solvane::Http {

// A file in the app's private files folder; a relative path is taken from there.
class PersistentDataUrl : public LocalUrl {
public:
    explicit PersistentDataUrl(const std::string& path);
};

}  // namespace Solvane::Http
