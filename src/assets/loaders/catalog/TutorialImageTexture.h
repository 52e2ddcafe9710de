#pragma once

#include <string>

#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// The tutorial's pages, by page index.
class TutorialImageTexture : public LoadAtlasBase {
protected:
    std::string directoryName() const override { return "tutorialimage"; }
    std::string assetNameFormat() const override { return "tutorialimage{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
