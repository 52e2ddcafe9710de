#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The second picture of a leader skill's cut-in, by member id.
class SkillCenterCutInImageB : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "skillcutinimageb"; }
};

}  // namespace Brevant::Core::Manager
