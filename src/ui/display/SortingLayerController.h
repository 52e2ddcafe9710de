#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Brevant::UI {

// Puts the renderer on its object on a sorting layer and order when it wakes.
class SortingLayerController : public Engine::Component {
public:
    // For values set after waking, as a template builder sets them.
    void Apply();

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

protected:
    void OnCreate() override { Apply(); }
};

}  // namespace Brevant::UI
