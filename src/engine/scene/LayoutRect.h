#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Camera;
class ILayoutController;
class ILayoutElement;

// Told when the rectangle on its own object changes size or pivot. Components implement it to follow
// their rectangle.
class ILayoutRectListener {
public:
    virtual ~ILayoutRectListener() = default;
    virtual void OnLayoutRectResized() = 0;
};

// A rectangle of the screen layout, kept beside the object's transform. Its anchors are the corners of
// the parent's rectangle it is fastened to, as fractions of it; its size is the anchors' span plus the
// size delta; its pivot (a fraction of its own size) is where the transform's position lies, the
// anchored position away from the anchors' reference point. A rectangle whose parent has none is
// anchored to a point at the parent's origin.
//
// A change of its own anchors, pivot, size or position takes effect at once and raises the transform's
// change flag; a change of size or pivot also tells the object's listeners. What follows from it, the
// children placed again by their anchors and the layout groups and fitters laid out again, waits for
// the layout pass that runs once a frame after the late steps over the rectangles changed since the
// last one. The transform's position is the truth: set directly, it moves the anchored position.
class LayoutRect : public Component {
public:
    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;

    ~LayoutRect() override;

    // The object's rectangle, added when it has none yet.
    static LayoutRect* Ensure(SceneObject* object);

    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 anchor);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);
    // The lower left and upper right corners relative to the anchors' corners.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    Vec2 Size() const { return size_; }
    // Sets the size delta so that the size under the current anchors is this.
    void SetSize(float width, float height);
    void SetSizeAlong(int axis, float size);

    // In the object's own units, around the pivot.
    Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // Lower left, upper left, upper right, lower right, in world units.
    std::array<Vec3, 4> WorldCorners() const;
    // Where a screen point lands on the rectangle's plane, in its own units: seen through the camera, or
    // on the screen itself without one (a canvas drawn over the cameras). None when the plane is edge on.
    std::optional<Vec2> ScreenPointToLocal(Vec2 screenPoint, const Camera* camera) const;
    bool Contains(Vec2 screenPoint, const Camera* camera) const;

    // The rectangle of the parent object, if it has one.
    LayoutRect* ParentRect() const {
        Transform* parent = transform_ ? transform_->Parent() : nullptr;
        return parent ? parent->rect_ : nullptr;
    }
    // Asks the next layout pass to lay out the layout root above this rectangle, for a component whose
    // sizes for layout or whose way of laying out changed.
    void MarkForLayout();
    // Waiting for the layout pass to run its controllers; a group whose rectangle is not waiting keeps
    // what it worked out last.
    bool NeedsLayout() const { return needsLayout_; }

    // The layout components on this object, listed while enabled; for the layout pass.
    const std::vector<ILayoutElement*>& LayoutElements() const { return elements_; }
    const std::vector<ILayoutController*>& LayoutControllers() const { return controllers_; }
    void AddLayoutElement(ILayoutElement* element);
    void RemoveLayoutElement(ILayoutElement* element);
    void AddLayoutController(ILayoutController* controller);
    void RemoveLayoutController(ILayoutController* controller);

    // The layout's own placement of a child along one axis: fastened to the parent's left (or top)
    // edge, `inset` in from it and `size` long. For layout groups and fitters.
    void DriveAlong(int axis, float inset, float size);
    void DriveSizeAlong(int axis, float size);
    void DrivePositionAlong(int axis, float inset);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutPass;
    friend class SceneObject;
    friend class Transform;

    // The anchors' reference point in the parent's units and the anchors' span, from the parent's
    // current rectangle.
    Vec2 anchorReference() const;
    Vec2 anchorSpan() const;
    Vec2 sizeFromAnchors() const;
    // Takes the parent's current rectangle: size and position follow the anchors.
    void followParent();
    void geometryChanged(Vec2 oldSize, Vec2 oldPivot, bool setterCall);
    // What follows a new size or pivot: the children's placing, the layout, the listeners.
    void resized();
    void moveBy(Vec2 delta);
    void hierarchyMoved();
    // Told by the transform after it was placed under a new parent or among its siblings.
    static void TransformMoved(Transform* moved, Transform* oldParent);
    void queue();
    bool finite(Vec2 v) const;

    Transform* transform_ = nullptr;  // the object's, set as the rectangle is added
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 size_{100.0f, 100.0f};
    // The anchors' reference point the transform's position was last placed against.
    Vec2 placedReference_{};
    std::vector<ILayoutElement*> elements_;
    std::vector<ILayoutController*> controllers_;
    bool needsPlacing_ = false;  // its children follow their anchors at the next pass
    bool needsLayout_ = false;   // its controllers run at the next pass
    bool queued_ = false;
    uint32_t queueIndex_ = 0;
};

}  // namespace Engine
