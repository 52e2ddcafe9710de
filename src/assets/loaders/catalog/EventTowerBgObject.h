#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// The tower event's backgrounds, by event id.
class EventTowerBgObject : public LoadRendererBase {
protected:
    std::string directoryName() const override { return "eventtowerbg"; }
    std::string fileNameFormat() const override { return "eventtowerbg{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
