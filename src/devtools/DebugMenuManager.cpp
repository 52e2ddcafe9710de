/*
 * Keeps the hide flag in a file-local type held by the current session, handed out by reference.
 */
#include "devtools/DebugMenuManager.h"

#include "engine/core/Session.h"

namespace Brevant::Support {
namespace {

struct DebugMenuVisibility {
    bool hidden = false;
};

}  // namespace

bool& DebugMenuManager::IsHide() {
    return Engine::Session::Current().Get<DebugMenuVisibility>().hidden;
}

}  // namespace Brevant::Support
