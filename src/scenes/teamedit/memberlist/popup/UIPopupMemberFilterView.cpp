/*
 * Switches the popup between its pages by activating the one passed in; an unlisted page hides all
 * four.
 */
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterView.h"

namespace Brevant::Scenes::TeamEdit::Popup {

void UIPopupMemberFilterView::ShowOnly(const Engine::Ref<Engine::SceneObject>& page) {
    for (const auto& each : {home, character, skill, abillity}) {
        if (each) {
            each->SetActive(each == page);
        }
    }
}

}  // namespace Brevant::Scenes::TeamEdit::Popup
