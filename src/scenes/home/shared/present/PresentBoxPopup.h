#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI::PresentBox {

// How the present box's popups open: the template of `path` loaded from the loaded sets, a copy made
// and handed to `fill`, then pushed on the popup stack in the frame of `frame` around it; the frame is
// returned. None, logged
// and nothing left behind, without the template, the popup layer, or when `fill` refuses the copy.
class PresentBoxPopup {
public:
    using Fill = std::function<bool(Engine::SceneObject& contents)>;

    static UIPopupFramePrefab* Open(const std::string& path, UIPopupFramePrefab::ClassData frame, const Fill& fill);
};

}  // namespace Brevant::UI::PresentBox
