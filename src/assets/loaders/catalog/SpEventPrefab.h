#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// The special events' screen parts, by event id.
class SpEventPrefab : public LoadRendererBase {
protected:
    std::string directoryName() const override { return "speventprefab"; }
    std::string fileNameFormat() const override { return "speventprefab{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
