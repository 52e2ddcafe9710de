#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/PointerHandlers.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/SlideDirection.h"

namespace Engine {

class LayoutRect;

// A handle that covers `size` of its parent rectangle (a fraction) and sits at `value` (0 to 1) of the
// room left, dragged by a finger. ValueChanged tells each change made by a finger or SetValue.
class ScrollbarWidget : public Selectable, public IBeginDrag, public IDrag, public IInitializeDrag {
public:
    Signal<float> ValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float HandleSize() const { return size_; }
    // Clamped to [0, 1].
    void SetHandleSize(float size);
    SlideDirection Direction() const { return direction_; }
    void SetDirection(SlideDirection direction);
    void SetHandleRect(LayoutRect* handle);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializeDrag(PointerEventData& data) override { data.used = true; }

private:
    void set(float value, bool notify);
    void showValue();

    float value_ = 0.0f;
    float size_ = 0.2f;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    Ref<LayoutRect> handle_;
    float grabOffset_ = 0.0f;  // from the handle's middle to where the finger took it
};

}  // namespace Engine
