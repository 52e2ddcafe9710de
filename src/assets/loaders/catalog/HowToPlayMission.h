#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The how-to-play pictures of the missions; the same packages as the help pictures.
class HowToPlayMission : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "helpimage"; }
};

}  // namespace Brevant::Core::Manager
