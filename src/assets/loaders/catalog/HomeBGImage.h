/*
 * Names home background atlases for the shared atlas loader.
 */
#pragma once

#include <string>

#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// The home screen's backgrounds.
class HomeBGImage : public LoadAtlasBase {
protected:
    std::string directoryName() const override { return "homebgimage"; }
    // Pads to eight digits: 12 gives homebgimage00000012.
    std::string assetNameFormat() const override { return "homebgimage{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
