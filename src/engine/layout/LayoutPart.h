#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class LayoutRect;

// A component that takes part in the layout: it keeps a layout rectangle on its object and is listed on
// it, as a layout element, a layout controller or both, while it is enabled.
class LayoutPart : public Component {
protected:
    // The object's rectangle; none only before the part was created.
    LayoutRect* Rect() const;
    // Its sizes or its way of laying out changed: the next pass lays its layout root out again.
    void SetDirty();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
