#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// The macaron event's backgrounds, by event id.
class EventMacaronBgObject : public LoadRendererBase {
protected:
    std::string directoryName() const override { return "eventmacaronbg"; }
    std::string fileNameFormat() const override { return "eventmacaronbg{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
