/*
 * Reads the switch from the device preferences; a missing value counts as off.
 */
#include "devtools/HostSelectorDevVmManager.h"

#include "engine/device/Preferences.h"

namespace Brevant::Support {

bool HostSelectorDevVmManager::IsDevVm() {
    return Engine::Preferences::GetInt(PrefKey, 0) == 1;
}

}  // namespace Brevant::Support
