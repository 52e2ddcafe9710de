/*
 * Switches the page between its modes by turning whole lists of objects on or off and rehanging
 * two shared blocks. The mode field starts as TeamList, but nothing is shown or moved until
 * ChangeViewMode runs. Unset references are skipped throughout.
 */
#include "scenes/teamedit/shared/PageTeamEditView.h"

namespace Brevant::Scenes::TeamEdit {

void PageTeamEditView::ChangeViewMode(ViewMode next) {
    mode = next;
    // The calls run in order and the last one wins, so an object in both objViewTeamList and
    // MemberEdit would end up hidden in TeamList mode.
    show(objViewTeamList, mode == ViewMode::TeamList);
    show(MemberEdit, mode == ViewMode::MemberEdit);
    show(objCardEdit, mode == ViewMode::CardEdit);
    // CardEdit matches neither branch, so both blocks stay under the parents they had in the mode
    // before it.
    if (mode == ViewMode::MemberEdit) {
        moveUnder(transTeamBonus, transTeamBonusMemberselect);
        moveUnder(transSKill, transSKillMemberSelect);
    } else if (mode == ViewMode::TeamList) {
        moveUnder(transTeamBonus, transTeamBonusMain);
        moveUnder(transSKill, transSKillMain);
    }
}

void PageTeamEditView::SetActiveBackButton(bool b) {
    if (objBackButton) {
        objBackButton->SetActive(b);
    }
    if (objHomeButton) {
        objHomeButton->SetActive(!b);
    }
}

void PageTeamEditView::show(const Objects& objects, bool shown) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

void PageTeamEditView::moveUnder(const Engine::Ref<Engine::Transform>& block,
                                 const Engine::Ref<Engine::Transform>& parent) {
    if (block && parent) {
        block->SetParent(parent.Get(), false);
    }
}

}  // namespace Brevant::Scenes::TeamEdit
