#pragma once

#include <functional>
#include <string>

#include "framework/navigation/SceneSwitch.h"

namespace Brevant::Scenes::Studio {

// The studio's back: a popup in front is closed first; else the question whether to leave, whose Yes
// closes the curtain and goes to the level, and whose No runs onNo.
class StudioLeaveDialog {
public:
    // Whether a popup was in front and has been closed.
    static bool CloseFrontPopup();
    static void Open(std::string text, Core::Scene::SceneSwitch::SceneLevel to, std::function<void()> onNo);
};

}  // namespace Brevant::Scenes::Studio
