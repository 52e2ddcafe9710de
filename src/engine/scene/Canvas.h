#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// The root of a screen layout. Its scale factor turns the layout units of the rectangles below it into
// screen pixels.
class Canvas : public Component {
public:
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace Engine
