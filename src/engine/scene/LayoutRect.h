#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// Told when the rectangle on its own object changes size. Components implement it to follow their
// rectangle.
class ILayoutRectListener {
public:
    virtual ~ILayoutRectListener() = default;
    virtual void OnLayoutRectResized() = 0;
};

// A rectangle of the screen layout, kept beside the object's transform: where it is anchored inside its
// parent's rectangle (the lower left and upper right corners as fractions of the parent) and its size in
// layout units. Nothing places rectangles by their anchors yet; the size is the one set last. Every
// change raises the transform's change flag; a change of size also tells the object's listeners.
class LayoutRect : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 anchor);

    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetSize(float width, float height);

private:
    void markChanged();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    float width_ = 100.0f;
    float height_ = 100.0f;
};

}  // namespace Engine
