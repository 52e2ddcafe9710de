#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

class LayoutRect;
class ScrollbarWidget;

enum class ScrollMovement {
    Unrestricted,  // the content goes wherever it is dragged
    Elastic,       // past its edges it stretches and springs back
    Clamped,       // it stops at its edges
};

// Content larger than its viewport, moved by dragging along the allowed axes and by the mouse wheel.
// Let go while moving, it glides on with its velocity slowing by the deceleration rate each second
// (with inertia); elastic content pulled past an edge springs back within about the elasticity's
// seconds. The normalized position runs from 0 (the content's left or bottom edge at the viewport's)
// to 1 (its right or top edge at the viewport's). Scrollbars follow and move it. ValueChanged tells the
// normalized position each frame it changed.
class ScrollArea : public Component,
                   public IInitializeDrag,
                   public IBeginDrag,
                   public IDrag,
                   public IEndDrag,
                   public IScroll {
public:
    Signal<Vec2> ValueChanged;

    LayoutRect* Content() const { return content_.Get(); }
    void SetContent(LayoutRect* content);
    // The area the content shows through; its own rectangle unless set.
    LayoutRect* Viewport() const;
    void SetViewport(LayoutRect* viewport);
    bool Horizontal() const { return axes_[0]; }
    bool Vertical() const { return axes_[1]; }
    void SetAxes(bool horizontal, bool vertical);
    ScrollMovement Movement() const { return movement_; }
    void SetMovement(ScrollMovement movement) { movement_ = movement; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds);
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // The share of the velocity kept after one second.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate);
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float sensitivity);
    void SetScrollbars(ScrollbarWidget* horizontal, ScrollbarWidget* vertical);

    // Layout units per second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);

    void OnInitializeDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min;
        Vec2 max;
    };

    // The viewport's rectangle and the content's, in the viewport's units. Content smaller than the
    // viewport counts as the viewport's size, placed by its pivot.
    void updateBounds();
    static std::array<Vec3, 4> cornersIn(const LayoutRect& viewport, const LayoutRect& content);
    Vec2 offsetFor(Vec2 delta) const;
    void moveContentTo(Vec2 anchored);
    void showOnScrollbars();
    float axisNormalized(int axis) const;

    Ref<LayoutRect> content_;
    Ref<LayoutRect> viewport_;
    Ref<ScrollbarWidget> bars_[2];
    uint64_t barListeners_[2] = {0, 0};
    bool axes_[2] = {true, true};
    ScrollMovement movement_ = ScrollMovement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 1.0f;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
    Bounds view_;
    Bounds contentBounds_;
    bool updatingBars_ = false;
};

}  // namespace Engine
