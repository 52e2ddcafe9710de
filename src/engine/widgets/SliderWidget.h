#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/PointerHandlers.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/SlideDirection.h"

namespace Engine {

class LayoutRect;

// A value between a minimum and a maximum (whole numbers if asked), set by pressing or dragging along
// its handle's parent rectangle. Its fill rectangle is anchored from the start to the value, its handle
// at the value. ValueChanged tells each change made by a finger or SetValue. Bounds and values that are
// not numbers are refused and logged.
class SliderWidget : public Selectable, public IDrag, public IInitializeDrag {
public:
    Signal<float> ValueChanged;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    SlideDirection Direction() const { return direction_; }
    void SetDirection(SlideDirection direction);
    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    void SetFillRect(LayoutRect* fill);
    void SetHandleRect(LayoutRect* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializeDrag(PointerEventData& data) override;

private:
    void set(float value, bool notify);
    void followPointer(const PointerEventData& data);
    void showValue();
    LayoutRect* track() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    float value_ = 0.0f;
    Ref<LayoutRect> fill_;
    Ref<LayoutRect> handle_;
};

}  // namespace Engine
