/*
 * Switches between the two views by activating one root object and deactivating the other,
 * skipping a root that is unset.
 */
#include "scenes/cards/filter/popup/UIPopupCardFilterView.h"

namespace Brevant::Scenes::Cards {

void UIPopupCardFilterView::show(ViewMode mode) {
    viewMode = mode;
    if (objTop) {
        objTop->SetActive(mode == ViewMode::Top);
    }
    if (objSkill) {
        objSkill->SetActive(mode == ViewMode::Skill);
    }
}

}  // namespace Brevant::Scenes::Cards
