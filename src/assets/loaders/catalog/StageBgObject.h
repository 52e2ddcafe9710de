/*
 * Names stage background packages for the shared renderer loader.
 */
#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// Stage backgrounds, by stage id.
class StageBgObject : public LoadRendererBase {
protected:
    std::string directoryName() const override { return "stagebg"; }
    // Pads to eight digits: stage 305 gives stagebg00000305.
    std::string fileNameFormat() const override { return "stagebg{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
