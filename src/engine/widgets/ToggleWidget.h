#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/events/PointerHandlers.h"
#include "engine/widgets/Selectable.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// On or off, flipped by a click; its mark graphic is shown only while it is on. In a group, turning it
// on turns the group's others off, and one that is on stays on when clicked unless the group allows all
// off. ValueChanged tells each change made by a click or SetIsOn.
class ToggleWidget : public Selectable, public IPointerClick {
public:
    Signal<bool> ValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* Mark() const { return mark_.Get(); }
    void SetMark(Graphic* mark);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void set(bool on, bool notify);
    void showMark();

    bool isOn_ = false;
    Ref<Graphic> mark_;
    Ref<ToggleGroup> group_;
};

}  // namespace Engine
