#pragma once

#include <string>

#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// The member profiles of the introduction, by index.
class WhatsStarlumeProfile : public LoadAtlasBase {
protected:
    std::string directoryName() const override { return "whatsstarlumeprofileimage"; }
    std::string assetNameFormat() const override { return "whatsstarlumeprofileimage{0:0000}"; }
};

}  // namespace Brevant::Core::Manager
