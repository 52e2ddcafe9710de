/*
 * Compares the scaled game time with the last accepted one, so a stopped clock gives false.
 */
#include "framework/base/DuplicateFrame.h"

#include "engine/loop/Time.h"

namespace Brevant::Core::Utility {

bool DuplicateFrame::Check() {
    auto now = static_cast<float>(Engine::Time::ScaledTime());
    if (lastTime >= now) {
        return false;
    }
    lastTime = now;
    return true;
}

}  // namespace Brevant::Core::Utility
