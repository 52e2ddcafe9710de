/*
 * Moves a content rect behind a viewport by dragging, wheel, scrollbars or code, and keeps gliding
 * or springing it after release. Input handlers and SetNormalizedPosition work out a wanted
 * anchored position, offsetFor tells how far that lies outside the limits, and moveContentTo
 * applies it on the allowed axes. OnLateUpdate then runs the spring and the glide, measures
 * velocity during a drag, and reports a changed position to the scrollbars and to ValueChanged.
 * The limits and normalized values are computed from view_ and contentBounds_, so updateBounds has
 * to run before them whenever the layout may have changed.
 */
#include "engine/widgets/ScrollArea.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollbarWidget.h"

namespace Engine {
namespace {

// Velocities below this many units a second count as stopped.
constexpr float kStopped = 1.0f;

// Picks x for axis 0 and y otherwise, so that the loops below can treat both directions with the
// same code.
float& at(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float at(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring toward `target` that arrives in about `smoothTime` seconds without passing it.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // An elasticity of 0 is allowed, and this floor keeps the division below finite.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step went past the target from either side: going from 0 to 10 and landing on
    // 10.3, or from 10 to 0 and landing on -0.2. The value then rests on the target with no
    // velocity left.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

// How far content pulled `over` past an edge actually goes: less and less as it is pulled further.
float rubberDelta(float over, float viewSize) {
    // A viewport without size would be divided by below.
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // In a view of 400, a pull of 100 gives about 48 and a pull of 1000 about 232; the result
    // keeps the sign of the pull and approaches the view size without exceeding it.
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
           (over < 0.0f ? -1.0f : 1.0f);
}

// Zero passes; infinity and NaN are refused along with negatives. The setters keep their old value
// on a refusal, so a bad number never reaches the motion code.
bool positiveNumber(float value, const char* what) {
    if (std::isfinite(value) && value >= 0.0f) {
        return true;
    }
    Log::Error(std::string("A scroll area refuses ") + what + " that is negative or not a number");
    return false;
}

}  // namespace

void ScrollArea::SetContent(LayoutRect* content) {
    content_ = content;
    // Otherwise the jump from the old content's position to the new one's would be measured as
    // velocity during a drag. It also makes the next OnLateUpdate report the new content's
    // position.
    hasPrevious_ = false;
}

LayoutRect* ScrollArea::Viewport() const {
    LayoutRect* viewport = viewport_.Get();
    return viewport ? viewport : GetTransform()->GetLayoutRect();
}

void ScrollArea::SetViewport(LayoutRect* viewport) {
    viewport_ = viewport;
}

void ScrollArea::SetAxes(bool horizontal, bool vertical) {
    axes_[0] = horizontal;
    axes_[1] = vertical;
}

void ScrollArea::SetElasticity(float seconds) {
    if (positiveNumber(seconds, "an elasticity")) {
        elasticity_ = seconds;
    }
}

void ScrollArea::SetDecelerationRate(float rate) {
    if (positiveNumber(rate, "a deceleration rate")) {
        // A rate above 1 would make a glide speed up instead of slowing down.
        deceleration_ = std::min(rate, 1.0f);
    }
}

void ScrollArea::SetScrollSensitivity(float sensitivity) {
    if (positiveNumber(sensitivity, "a scroll sensitivity")) {
        sensitivity_ = sensitivity;
    }
}

void ScrollArea::SetScrollbars(ScrollbarWidget* horizontal, ScrollbarWidget* vertical) {
    ScrollbarWidget* bars[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        // The old listener goes first, so that passing the same bar again does not connect it
        // twice, and passing null detaches it.
        if (ScrollbarWidget* old = bars_[axis].Get()) {
            old->ValueChanged.Disconnect(barListeners_[axis]);
        }
        bars_[axis] = bars[axis];
        if (bars[axis]) {
            barListeners_[axis] = bars[axis]->ValueChanged.Connect([this, axis](const float& value) {
                if (updatingBars_) {
                    return;
                }
                // The present position is read first so that moving one bar leaves the other axis
                // where it is.
                Vec2 position = NormalizedPosition();
                at(position, axis) = value;
                SetNormalizedPosition(position);
            });
        }
    }
    showOnScrollbars();
}

// The content's corners in the viewport's space. A content the viewport holds directly is placed by its
// own position, turn and scale alone, which spares two walks through every parent up to the world and
// back; a deeper one goes through the world.
std::array<Vec3, 4> ScrollArea::cornersIn(const LayoutRect& viewport, const LayoutRect& content) {
    const Transform* frame = viewport.GetTransform();
    const Transform* placed = content.GetTransform();
    // Only a direct child's local position, turn and scale are expressed in the viewport's own
    // space.
    if (placed->Parent() != frame) {
        std::array<Vec3, 4> corners = content.WorldCorners();
        for (Vec3& corner : corners) {
            corner = frame->InverseTransformPoint(corner);
        }
        return corners;
    }
    const Rect r = content.LocalRect();
    const Vec3 position = placed->LocalPosition();
    const Quaternion turn = placed->LocalRotation();
    const Vec3 scale = placed->LocalScale();
    const auto inFrame = [&](float x, float y) { return position + turn * Vec3::Scale({x, y, 0.0f}, scale); };
    return {inFrame(r.x, r.y), inFrame(r.x, r.YMax()), inFrame(r.XMax(), r.YMax()), inFrame(r.XMax(), r.y)};
}

void ScrollArea::updateBounds() {
    LayoutRect* viewport = Viewport();
    LayoutRect* content = content_.Get();
    if (!viewport || !content) {
        return;
    }
    Rect view = viewport->LocalRect();
    view_ = {view.Min(), view.Max()};
    // Starts inside out, so that the first corner replaces both ends. Taking the extremes of all
    // four corners also covers turned content.
    Bounds bounds{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                  {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (Vec3 local : cornersIn(*viewport, *content)) {
        bounds.min = {std::min(bounds.min.x, local.x), std::min(bounds.min.y, local.y)};
        bounds.max = {std::max(bounds.max.x, local.x), std::max(bounds.max.y, local.y)};
    }
    for (int axis = 0; axis < 2; ++axis) {
        float excess =
            at(view_.max, axis) - at(view_.min, axis) - (at(bounds.max, axis) - at(bounds.min, axis));
        // Pads small content to the view's size. Content 300 tall in a view of 400 has an excess
        // of 100: a pivot of 0.5 adds 50 at both ends, while a pivot of 1 adds it all below, so
        // the content rests at the top.
        if (excess > 0.0f) {
            float pivot = at(content->Pivot(), axis);
            at(bounds.min, axis) -= excess * pivot;
            at(bounds.max, axis) += excess * (1.0f - pivot);
        }
    }
    contentBounds_ = bounds;
}

// What would bring the content, moved by `delta`, back inside its limits.
Vec2 ScrollArea::offsetFor(Vec2 delta) const {
    Vec2 offset;
    if (movement_ == ScrollMovement::Unrestricted) {
        return offset;
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes_[axis]) {
            continue;
        }
        float min = at(contentBounds_.min, axis) + at(delta, axis);
        float max = at(contentBounds_.max, axis) + at(delta, axis);
        if (axis == 0) {
            // With a view of 0 to 400 and content from -100 to 700, a delta of 150 puts the left
            // edge at 50, so the offset is -50. Content is padded to at least the view's size, so
            // both edges cannot be inside the view at once and one correction is enough.
            if (min > view_.min.x) {
                offset.x = view_.min.x - min;
            } else if (max < view_.max.x) {
                offset.x = view_.max.x - max;
            }
        } else if (max < view_.max.y) {
            offset.y = view_.max.y - max;
        } else if (min > view_.min.y) {
            offset.y = view_.min.y - min;
        }
    }
    return offset;
}

// Callers must have checked that there is content. An axis that is not allowed keeps its present
// coordinate, whatever was asked for.
void ScrollArea::moveContentTo(Vec2 anchored) {
    LayoutRect* content = content_.Get();
    Vec2 now = content->AnchoredPosition();
    if (!axes_[0]) {
        anchored.x = now.x;
    }
    if (!axes_[1]) {
        anchored.y = now.y;
    }
    if (anchored == now) {
        return;
    }
    content->SetAnchoredPosition(anchored);
    // Keeps the cached bounds in step with the move for whoever reads them next.
    updateBounds();
}

// Drops the velocity of a running glide, so that the drag starts from rest.
void ScrollArea::OnInitializeDrag(PointerEventData& /*data*/) {
    StopMovement();
}

void ScrollArea::OnBeginDrag(PointerEventData& data) {
    LayoutRect* viewport = Viewport();
    if (!IsActiveAndEnabled() || !content_ || !viewport) {
        return;
    }
    updateBounds();
    // From where the finger went down, so that the content stays under it past the drag threshold.
    std::optional<Vec2> local = viewport->ScreenPointToLocal(data.pressPosition, data.pressHit.camera);
    // Without a point in the viewport's plane dragging_ stays as it was, and OnDrag ignores the
    // moves unless a drag is already on.
    if (!local) {
        return;
    }
    pointerStart_ = *local;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollArea::OnDrag(PointerEventData& data) {
    LayoutRect* viewport = Viewport();
    if (!dragging_ || !content_ || !viewport) {
        return;
    }
    // Uses the camera of the press, as OnBeginDrag did, so that the two points can be subtracted.
    std::optional<Vec2> local = viewport->ScreenPointToLocal(data.position, data.pressHit.camera);
    if (!local) {
        return;
    }
    updateBounds();
    // Measured from the start of the drag rather than added up move by move, so the damping past
    // an edge does not build up and the content returns under the finger.
    Vec2 position = contentStart_ + (*local - pointerStart_);
    Vec2 offset = offsetFor(position - content_->AnchoredPosition());
    // This puts the content at its edge, which is where clamped content stays. Elastic content
    // then gets part of the pull back: 100 past the edge in a view of 400 has an offset of -100
    // and ends about 48 past it.
    position = position + offset;
    if (movement_ == ScrollMovement::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (at(offset, axis) != 0.0f) {
                float viewSize = at(view_.max, axis) - at(view_.min, axis);
                at(position, axis) -= rubberDelta(at(offset, axis), viewSize);
            }
        }
    }
    moveContentTo(position);
}

void ScrollArea::OnEndDrag(PointerEventData& /*data*/) {
    // The velocity is kept, and OnLateUpdate turns it into the glide from here on.
    dragging_ = false;
}

void ScrollArea::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content_) {
        return;
    }
    updateBounds();
    Vec2 delta = data.scrollDelta;
    // Lets a sideways wheel move an area that scrolls only vertically.
    if (axes_[1] && !axes_[0] && delta.y == 0.0f) {
        delta.y = delta.x;
    }
    Vec2 position = content_->AnchoredPosition() - delta * sensitivity_;
    // Elastic content may be wheeled past its edge; OnLateUpdate springs it back.
    if (movement_ == ScrollMovement::Clamped) {
        position = position + offsetFor(position - content_->AnchoredPosition());
    }
    moveContentTo(position);
}

void ScrollArea::OnDisable() {
    // A drag left open would keep OnLateUpdate from gliding or springing once the area is enabled
    // again.
    dragging_ = false;
}

void ScrollArea::OnLateUpdate() {
    LayoutRect* content = content_.Get();
    float dt = Time::UnscaledDeltaTime();
    // The velocity measurement below divides by dt, so a frame without elapsed time is skipped.
    if (!content || !Viewport() || dt <= 0.0f) {
        return;
    }
    updateBounds();
    Vec2 offset = offsetFor({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = at(velocity_, axis);
            // The spring takes over the glide's speed as it stands, so content that runs past its
            // edge slows and turns back smoothly.
            if (movement_ == ScrollMovement::Elastic && at(offset, axis) != 0.0f) {
                float p = at(position, axis);
                at(position, axis) = smoothDamp(p, p + at(offset, axis), speed, elasticity_, dt);
                if (std::abs(speed) < kStopped) {
                    speed = 0.0f;
                }
            } else if (inertia_) {
                // Raising the rate to dt makes the slowing independent of the frame rate: at
                // 0.135, a speed of 1000 falls to about 367 after half a second and 135 after one.
                speed *= std::pow(deceleration_, dt);
                if (std::abs(speed) < kStopped) {
                    speed = 0.0f;
                }
                at(position, axis) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (movement_ == ScrollMovement::Clamped) {
            position = position + offsetFor(position - content->AnchoredPosition());
        }
        moveContentTo(position);
    }
    Vec2 now = content->AnchoredPosition();
    // Each frame blends in a share of the newest speed, 20% at a dt of 0.02 and all of it from 0.1
    // up. This smooths uneven pointer moves, and a finger that rests before lifting lets the
    // velocity fade.
    if (dragging_ && inertia_ && hasPrevious_) {
        Vec2 fresh = (now - previousPosition_) * (1.0f / dt);
        velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10.0f));
    }
    // Comparing positions catches moves from any source, including other code that places the
    // content. The new position is stored before the signals go out.
    if (!hasPrevious_ || now != previousPosition_) {
        previousPosition_ = now;
        hasPrevious_ = true;
        showOnScrollbars();
        ValueChanged.Emit(NormalizedPosition());
    }
}

// Reads the cached bounds, so updateBounds must have run. Content of 1000 in a view of 400 leaves
// room for 600; with its lower edge 150 below the view's, the result is 0.25.
float ScrollArea::axisNormalized(int axis) const {
    float room = (at(contentBounds_.max, axis) - at(contentBounds_.min, axis)) -
                 (at(view_.max, axis) - at(view_.min, axis));
    if (room <= 0.0f) {
        return at(view_.min, axis) > at(contentBounds_.min, axis) ? 1.0f : 0.0f;
    }
    return (at(view_.min, axis) - at(contentBounds_.min, axis)) / room;
}

Vec2 ScrollArea::NormalizedPosition() {
    updateBounds();
    return {axisNormalized(0), axisNormalized(1)};
}

void ScrollArea::SetNormalizedPosition(Vec2 position) {
    LayoutRect* content = content_.Get();
    // NaN would spread into the anchored position and the bounds computed from it.
    if (!content || std::isnan(position.x) || std::isnan(position.y)) {
        return;
    }
    updateBounds();
    Vec2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float room = (at(contentBounds_.max, axis) - at(contentBounds_.min, axis)) -
                     (at(view_.max, axis) - at(view_.min, axis));
        // The inverse of axisNormalized: 0.25 with room for 600 wants the content's lower edge 150
        // below the view's. Values outside 0 to 1 are not clamped and place the content past an
        // edge.
        float wantedMin = at(view_.min, axis) - at(position, axis) * room;
        at(anchored, axis) += wantedMin - at(contentBounds_.min, axis);
    }
    moveContentTo(anchored);
    // Keeps a running glide from carrying the content away from the position just set.
    StopMovement();
}

void ScrollArea::showOnScrollbars() {
    if (!content_ || !Viewport()) {
        return;
    }
    updateBounds();
    // While this is set the bars' listeners return at once, so a change they hear of during this
    // update cannot move the content in turn.
    updatingBars_ = true;
    for (int axis = 0; axis < 2; ++axis) {
        if (ScrollbarWidget* bar = bars_[axis].Get()) {
            float contentSize = at(contentBounds_.max, axis) - at(contentBounds_.min, axis);
            float viewSize = at(view_.max, axis) - at(view_.min, axis);
            // The handle shows the visible share: a view of 400 over content of 1000 gives 0.4,
            // and content without size fills the bar.
            bar->SetHandleSize(contentSize > 0.0f ? std::clamp(viewSize / contentSize, 0.0f, 1.0f) : 1.0f);
            bar->SetValueWithoutNotify(axisNormalized(axis));
        }
    }
    updatingBars_ = false;
}

}  // namespace Engine
