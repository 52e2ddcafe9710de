/*
 * Holds its registered toggles in the order they joined and keeps their on states exclusive. A
 * toggle reports through ToggleTurnedOn when it goes on, and the group then turns the others off.
 * EnsureValidState covers the opposite case, where none is on but one must be.
 */
#include "engine/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/widgets/ToggleWidget.h"

namespace Engine {

void ToggleGroup::SetAllowSwitchOff(bool allow) {
    allowSwitchOff_ = allow;
    EnsureValidState();
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const ToggleWidget* t) { return t->IsOn(); });
}

std::vector<ToggleWidget*> ToggleGroup::ActiveToggles() const {
    std::vector<ToggleWidget*> on;
    std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on),
                 [](const ToggleWidget* t) { return t->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    if (!allowSwitchOff_) {
        return;
    }
    // Loops over a copy, since a listener may make toggles join or leave and so change toggles_
    // midway.
    for (ToggleWidget* toggle : std::vector<ToggleWidget*>(toggles_)) {
        toggle->set(false, notify);
    }
}

void ToggleGroup::Register(ToggleWidget* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        toggles_.push_back(toggle);
    }
    // A newcomer that is already on wins over the toggle that was on before.
    if (toggle->IsOn()) {
        ToggleTurnedOn(toggle, true);
    }
    EnsureValidState();
}

void ToggleGroup::Unregister(ToggleWidget* toggle) {
    std::erase(toggles_, toggle);
}

void ToggleGroup::ToggleTurnedOn(ToggleWidget* toggle, bool notify) {
    for (ToggleWidget* other : std::vector<ToggleWidget*>(toggles_)) {
        if (other != toggle && other->IsOn()) {
            // Written directly because set would refuse to turn a toggle off where all off is not
            // allowed.
            other->isOn_ = false;
            other->showMark();
            if (notify) {
                other->ValueChanged.Emit(false);
            }
        }
    }
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !toggles_.empty() && !AnyTogglesOn()) {
        toggles_.front()->SetIsOn(true);
    }
}

}  // namespace Engine
