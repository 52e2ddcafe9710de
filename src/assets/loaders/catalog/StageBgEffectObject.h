#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// The effects over the stage backgrounds, by stage id.
class StageBgEffectObject : public LoadRendererBase {
protected:
    std::string directoryName() const override { return "stagebgeffect"; }
    std::string fileNameFormat() const override { return "stagebgeffect{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
