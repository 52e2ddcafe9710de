/*
 * Names mission help pictures for the shared sprite loader.
 */
#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The missions' help pictures.
class MissionHelpTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "missionhelp"; }
    // Pads to four digits, not eight: 7 gives missionhelp0007.
    std::string fileNameFormat() const override { return "missionhelp{0:0000}"; }
};

}  // namespace Brevant::Core::Manager
