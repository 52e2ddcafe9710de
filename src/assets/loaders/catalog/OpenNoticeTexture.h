#pragma once

#include <string>

#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// The opening notices' pictures, by notice id.
class OpenNoticeTexture : public LoadAtlasBase {
protected:
    std::string directoryName() const override { return "eventinfoimage"; }
    std::string assetNameFormat() const override { return "eventinfoimage{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
