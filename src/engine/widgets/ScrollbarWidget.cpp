/*
 * Turns a value from 0 to 1 and a handle size into anchors on the handle's rectangle, and turns a
 * drag back into a value. The setters store a field and then call showValue, which works out both
 * anchors afresh. A drag takes two steps: OnBeginDrag measures where on the handle the press
 * landed, and OnDrag subtracts that offset and ends in SetValue, so a finger and a caller share
 * one clamping, notifying path.
 */
#include "engine/widgets/ScrollbarWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/LayoutRect.h"

namespace Engine {

void ScrollbarWidget::SetValue(float value) {
    set(value, true);
}

void ScrollbarWidget::SetValueWithoutNotify(float value) {
    set(value, false);
}

void ScrollbarWidget::SetHandleSize(float size) {
    // std::clamp lets NaN through, since its comparisons are all false, and NaN would then reach
    // the anchors.
    if (std::isnan(size)) {
        Log::Error("A scrollbar refuses a handle size that is not a number: " + Name());
        return;
    }
    size_ = std::clamp(size, 0.0f, 1.0f);
    showValue();
}

void ScrollbarWidget::SetDirection(SlideDirection direction) {
    direction_ = direction;
    showValue();
}

void ScrollbarWidget::SetHandleRect(LayoutRect* handle) {
    handle_ = handle;
    showValue();
}

void ScrollbarWidget::set(float value, bool notify) {
    if (std::isnan(value)) {
        Log::Error("A scrollbar refuses a value that is not a number: " + Name());
        return;
    }
    float kept = std::clamp(value, 0.0f, 1.0f);
    // Dragging on past an end clamps to the same number, so no signal is repeated.
    if (kept == value_) {
        return;
    }
    value_ = kept;
    showValue();
    if (notify) {
        ValueChanged.Emit(value_);
    }
}

void ScrollbarWidget::showValue() {
    LayoutRect* handle = handle_.Get();
    if (!handle) {
        return;
    }
    int axis = SlideAxis(direction_);
    float at = SlideReversed(direction_) ? 1.0f - value_ : value_;
    // Value 0.25 with size 0.2 spans 0.2 to 0.4; reversed, it spans 0.6 to 0.8.
    float start = at * (1.0f - size_);
    Vec2 min{0.0f, 0.0f};
    Vec2 max{1.0f, 1.0f};
    (axis == 0 ? min.x : min.y) = start;
    (axis == 0 ? max.x : max.y) = start + size_;
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
}

void ScrollbarWidget::OnBeginDrag(PointerEventData& data) {
    LayoutRect* handle = handle_.Get();
    // Cleared first, so a failed conversion leaves no offset from an earlier drag.
    grabOffset_ = 0.0f;
    if (!handle || !IsInteractable()) {
        return;
    }
    if (std::optional<Vec2> local = handle->ScreenPointToLocal(data.pressPosition, data.pressHit.camera)) {
        Vec2 middle = handle->LocalRect().Center();
        grabOffset_ = SlideAxis(direction_) == 0 ? local->x - middle.x : local->y - middle.y;
    }
}

void ScrollbarWidget::OnDrag(PointerEventData& data) {
    LayoutRect* handle = handle_.Get();
    LayoutRect* area = handle ? handle->ParentRect() : nullptr;
    if (!area || !IsInteractable()) {
        return;
    }
    std::optional<Vec2> local = area->ScreenPointToLocal(data.position, data.pressHit.camera);
    if (!local) {
        return;
    }
    int axis = SlideAxis(direction_);
    Rect r = area->LocalRect();
    float length = axis == 0 ? r.width : r.height;
    float room = length * (1.0f - size_);
    // A handle that fills its track has nowhere to go, and room is a divisor below.
    if (room <= 0.0f) {
        return;
    }
    float middle = (axis == 0 ? local->x - r.x : local->y - r.y) - grabOffset_;
    // With length 200 and size 0.2, room is 160; a middle at 100 gives (100 - 20) / 160 = 0.5.
    float at = (middle - length * size_ * 0.5f) / room;
    SetValue(SlideReversed(direction_) ? 1.0f - at : at);
}

}  // namespace Engine
