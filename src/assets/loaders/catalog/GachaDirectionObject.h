#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// The draws' directions, by direction type.
class GachaDirectionObject : public LoadRendererBase {
protected:
    std::string directoryName() const override { return "gachadirection"; }
    std::string fileNameFormat() const override { return "gachadirection{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
