/*
 * Points the shared sprite loader at the directory of login bonus backgrounds and keeps its
 * inherited file naming.
 */
#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The login bonus backgrounds.
class LoginBonusBG : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "loginbonusbg"; }
};

}  // namespace Brevant::Core::Manager
