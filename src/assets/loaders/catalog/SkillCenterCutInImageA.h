#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The first picture of a leader skill's cut-in, by member id.
class SkillCenterCutInImageA : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "skillcutinimagea"; }
};

}  // namespace Brevant::Core::Manager
