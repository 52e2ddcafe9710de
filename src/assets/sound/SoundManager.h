#pragma once

#include "foundation/defines/SoundDefine.h"

namespace Brevant::Core::Manager {

// The game's sound facade. Until the sound banks are played, a preset plays nothing.
class SoundManager {
public:
    static void PlayPreset(Define::SoundDefine::MainPreset preset);
};

}  // namespace Brevant::Core::Manager
