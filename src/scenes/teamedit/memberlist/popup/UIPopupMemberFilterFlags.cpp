/*
 * Ties a row of toggles to a vector of flags in the filter, position by position. Subclasses say
 * which vector it is and how it is written, while this code flips single flags, sets all of them
 * and recolours the two all buttons after each change.
 */
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterFlags.h"

#include <algorithm>

#include "engine/ui/ImageWidget.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"

namespace Brevant::Scenes::TeamEdit::Popup {

void UIPopupMemberFilterFlags::Init(MemberFilter& memberFilter) {
    filter = &memberFilter;
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (!toggles[i]) {
            continue;
        }
        toggles[i]->Init([self = Engine::Ref<UIPopupMemberFilterFlags>(this), i] {
            if (self) {
                self->flip(i);
            }
        });
    }
    refresh();
    updateAllButtons();
}

void UIPopupMemberFilterFlags::flip(std::size_t index) {
    const std::vector<bool>& stored = flags(*filter);
    // A toggle beyond the last stored flag does nothing when clicked.
    if (index >= stored.size()) {
        return;
    }
    // Worked out before store, because stored refers to the filter's own vector and changes with
    // it.
    const bool isOn = !stored[index];
    toggles[index]->SetToggle(isOn);
    store(*filter, index, isOn);
    updateAllButtons();
}

void UIPopupMemberFilterFlags::refresh() {
    const std::vector<bool>& stored = flags(*filter);
    for (std::size_t i = 0; i < toggles.size() && i < stored.size(); ++i) {
        if (toggles[i]) {
            toggles[i]->SetToggle(stored[i]);
        }
    }
}

void UIPopupMemberFilterFlags::updateAllButtons() {
    const std::vector<bool>& stored = flags(*filter);
    const bool allOn = std::all_of(stored.begin(), stored.end(), [](bool on) { return on; });
    const bool allOff = std::none_of(stored.begin(), stored.end(), [](bool on) { return on; });
    if (onButton) {
        onButton->SetColor(allOn ? onSprite : offSprite);
    }
    if (offButton) {
        // With no flags at all, allOn and allOff are both true; the extra test then lights only
        // the on button.
        offButton->SetColor(allOff && !allOn ? onSprite : offSprite);
    }
}

void UIPopupMemberFilterFlags::OnAllON() {
    setAll(*filter, true);
    refresh();
    updateAllButtons();
}

void UIPopupMemberFilterFlags::OnAllOFF() {
    setAll(*filter, false);
    refresh();
    updateAllButtons();
}

}  // namespace Brevant::Scenes::TeamEdit::Popup
