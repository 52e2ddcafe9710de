/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Changes
 * of range, rounding or value pass through set, which clamps, rounds, redraws and then emits.
 * Pointer input goes the other way: followPointer turns a screen position into a fraction of the
 * track, and SetNormalizedValue scales that to the range. Direction matters only between fraction
 * and position; the stored value does not depend on it.
 */
#include "engine/widgets/SliderWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SliderWidget::SetRange(float min, float max) {
    // An infinite bound could make the division in NormalizedValue yield NaN.
    if (!std::isfinite(min) || !std::isfinite(max)) {
        Log::Error("A slider refuses bounds that are not finite numbers: " + Name());
        return;
    }
    // Sorted because std::clamp needs its low bound first: SetRange(10, 0) stores 0 to 10. The
    // value is then clamped again, so narrowing the range can emit ValueChanged.
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    set(value_, true);
}

void SliderWidget::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
}

void SliderWidget::SetDirection(SlideDirection direction) {
    direction_ = direction;
    showValue();
}

void SliderWidget::SetValue(float value) {
    set(value, true);
}

void SliderWidget::SetValueWithoutNotify(float value) {
    set(value, false);
}

float SliderWidget::NormalizedValue() const {
    // An empty range would divide 0 by 0.
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void SliderWidget::SetNormalizedValue(float normalized) {
    SetValue(min_ + (max_ - min_) * normalized);
}

void SliderWidget::SetFillRect(LayoutRect* fill) {
    fill_ = fill;
    showValue();
}

void SliderWidget::SetHandleRect(LayoutRect* handle) {
    handle_ = handle;
    showValue();
}

void SliderWidget::set(float value, bool notify) {
    if (std::isnan(value)) {
        Log::Error("A slider refuses a value that is not a number: " + Name());
        return;
    }
    float kept = std::clamp(value, min_, max_);
    if (wholeNumbers_) {
        kept = std::round(kept);
    }
    // An unchanged value is still redrawn, because its place may have moved: 5 sits at 0.5 in 0 to
    // 10, but at 0.25 in 0 to 20.
    if (kept == value_) {
        showValue();
        return;
    }
    value_ = kept;
    showValue();
    if (notify) {
        ValueChanged.Emit(value_);
    }
}

void SliderWidget::showValue() {
    int axis = SlideAxis(direction_);
    float at = SlideReversed(direction_) ? 1.0f - NormalizedValue() : NormalizedValue();
    if (LayoutRect* fill = fill_.Get()) {
        Vec2 min{0.0f, 0.0f};
        Vec2 max{1.0f, 1.0f};
        // One edge of the fill stays at the start and the other moves. For a normalized value of
        // 0.3, left to right covers 0 to 0.3; right to left covers 0.7 to 1.
        bool reversed = SlideReversed(direction_);
        (axis == 0 ? (reversed ? min.x : max.x) : (reversed ? min.y : max.y)) = at;
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    // Both anchors meet at one point along the axis, so the value places the handle without sizing
    // it; across the axis they span the parent.
    if (LayoutRect* handle = handle_.Get()) {
        Vec2 min{0.0f, 0.0f};
        Vec2 max{1.0f, 1.0f};
        (axis == 0 ? min.x : min.y) = at;
        (axis == 0 ? max.x : max.y) = at;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

// The handle moves within its parent's rectangle; without a handle, within the fill's, else its own.
LayoutRect* SliderWidget::track() const {
    if (LayoutRect* handle = handle_.Get(); handle && handle->ParentRect()) {
        return handle->ParentRect();
    }
    if (LayoutRect* fill = fill_.Get(); fill && fill->ParentRect()) {
        return fill->ParentRect();
    }
    return GetTransform()->GetLayoutRect();
}

// The value jumps to the pointer itself; no grab offset is kept, unlike in a scrollbar.
void SliderWidget::followPointer(const PointerEventData& data) {
    LayoutRect* area = track();
    if (!area || !IsInteractable()) {
        return;
    }
    std::optional<Vec2> local = area->ScreenPointToLocal(data.position, data.pressHit.camera);
    if (!local) {
        return;
    }
    Rect r = area->LocalRect();
    int axis = SlideAxis(direction_);
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0.0f) {
        return;
    }
    float along = axis == 0 ? (local->x - r.x) / length : (local->y - r.y) / length;
    // A pointer beyond the track holds the value at its end. Top to bottom, a point 30 up a track
    // 120 high gives 0.25, reversed to 0.75, which is 6 in a range of 0 to 8.
    along = std::clamp(along, 0.0f, 1.0f);
    SetNormalizedValue(SlideReversed(direction_) ? 1.0f - along : along);
}

void SliderWidget::OnPointerDown(PointerEventData& data) {
    // The override would otherwise hide the base's handling, and the pressed state would not show.
    Selectable::OnPointerDown(data);
    followPointer(data);
}

void SliderWidget::OnDrag(PointerEventData& data) {
    followPointer(data);
}

void SliderWidget::OnInitializeDrag(PointerEventData& data) {
    data.used = true;
}

}  // namespace Engine
