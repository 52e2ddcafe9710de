/*
 * Keeps an on/off flag, shows it by enabling a mark graphic, and flips it on a click. The toggle
 * joins its group when enabled and leaves it when disabled. Requests to change the flag go through
 * set, which lets the group turn the others off before this toggle's own signal goes out.
 */
#include "engine/widgets/ToggleWidget.h"

#include "engine/ui/Graphic.h"
#include "engine/widgets/ToggleGroup.h"

namespace Engine {

void ToggleWidget::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) {
        group->Register(this);
    }
    showMark();
}

void ToggleWidget::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = group_.Get()) {
        group->Unregister(this);
    }
}

void ToggleWidget::SetMark(Graphic* mark) {
    mark_ = mark;
    showMark();
}

void ToggleWidget::SetGroup(ToggleGroup* group) {
    // Done before group_ is replaced, or the old group would keep its pointer to this toggle.
    if (ToggleGroup* old = group_.Get()) {
        old->Unregister(this);
    }
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->Register(this);
        if (isOn_) {
            group->ToggleTurnedOn(this, true);
        }
    }
}

void ToggleWidget::SetIsOn(bool on) {
    set(on, true);
}

void ToggleWidget::SetIsOnWithoutNotify(bool on) {
    set(on, false);
}

void ToggleWidget::set(bool on, bool notify) {
    // While inactive, the toggle ignores its group and may be turned off even if it is the one on.
    ToggleGroup* group = IsActiveAndEnabled() ? group_.Get() : nullptr;
    // The one that is on in a group stays on until another takes its place.
    if (!on && isOn_ && group && !group->AllowSwitchOff()) {
        return;
    }
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    showMark();
    // If A is on and B is clicked, A emits false before B emits true.
    if (on && group) {
        group->ToggleTurnedOn(this, notify);
    }
    if (notify) {
        ValueChanged.Emit(isOn_);
    }
}

void ToggleWidget::showMark() {
    if (Graphic* mark = mark_.Get()) {
        mark->SetEnabled(isOn_);
    }
}

void ToggleWidget::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

}  // namespace Engine
