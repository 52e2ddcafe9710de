#pragma once

#include "engine/scene/Component.h"

namespace Brevant::UI {

// Marks a screen part whose touches can be switched off as a whole (while a screen animates or waits).
class UITouchCheck : public Engine::Component {
public:
    bool IsEnable = true;
};

}  // namespace Brevant::UI
