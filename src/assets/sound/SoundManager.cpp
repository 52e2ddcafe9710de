/*
 * Defines the preset call with an empty body, whatever the preset.
 */
#include "assets/sound/SoundManager.h"

namespace Brevant::Core::Manager {

void SoundManager::PlayPreset(Define::SoundDefine::MainPreset /*preset*/) {}

}  // namespace Brevant::Core::Manager
