#pragma once

#include "engine/scene/Component.h"

namespace Brevant::Support {

// The developer menu laid over the current screen.
class DebugMenuManager : public Engine::Component {
public:
    // True while the menu is hidden: a scene that starts then makes no menu. Set through the reference;
    // shown when a session starts.
    static bool& IsHide();
};

}  // namespace Brevant::Support
