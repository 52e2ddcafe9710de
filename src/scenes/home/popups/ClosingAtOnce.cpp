/*
 * Writes the log line before running onClose, so that whatever onClose shows next is logged after
 * it.
 */
#include "scenes/home/popups/ClosingAtOnce.h"

#include "engine/core/Log.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::Home {

void ClosingAtOnce::Show(const std::string& what, const std::function<void()>& onClose) {
    Engine::Log::Info(LogPrefix + what);
    Extensions::ActionExtension::SafeCall(onClose);
}

}  // namespace Brevant::Scenes::Home
