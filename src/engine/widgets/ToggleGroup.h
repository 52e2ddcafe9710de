#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class ToggleWidget;

// Keeps at most one of its toggles on, and, unless it allows all off, exactly one: when none is on, the
// first one that joined is turned on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow);
    bool AnyTogglesOn() const;
    std::vector<ToggleWidget*> ActiveToggles() const;
    // Turns every toggle off, with or without their change signals; only where all may be off.
    void SetAllTogglesOff(bool notify = true);

    // Engine-internal, for ToggleWidget.
    void Register(ToggleWidget* toggle);
    void Unregister(ToggleWidget* toggle);
    void ToggleTurnedOn(ToggleWidget* toggle, bool notify);
    void EnsureValidState();

private:
    std::vector<ToggleWidget*> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace Engine
