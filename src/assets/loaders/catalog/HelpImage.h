/*
 * Points the shared sprite loader at the directory of help pictures and keeps its inherited file
 * naming.
 */
#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The help pages' pictures.
class HelpImage : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "helpimage"; }
};

}  // namespace Brevant::Core::Manager
