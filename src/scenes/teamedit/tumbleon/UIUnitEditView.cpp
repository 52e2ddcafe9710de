/*
 * Switches the scene objects between the two tabs and remembers which one is shown, so that the
 * help button can pick the matching dialog. The controller calls Init first and then ShowTab on
 * each tab change.
 */
#include "scenes/teamedit/tumbleon/UIUnitEditView.h"

#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/tumbleon/UITeamEditHelperController.h"

namespace Brevant::Scenes::TeamEdit {

void UIUnitEditView::Init(UITeamEditHelperController* helper,
                          MemberScrollList::UIMemberScrollListController* memberList) {
    uiHelper = helper;
    memberScrollList = memberList;
}

void UIUnitEditView::ShowTab(Mode mode) {
    // Empty entries are skipped. An object placed in both lists ends with the state the second
    // loop gives it.
    for (auto& object : objFriend) {
        if (object) {
            object->SetActive(mode == Mode::Helper);
        }
    }
    for (auto& object : objMemberList) {
        if (object) {
            object->SetActive(mode == Mode::MemberList);
        }
    }
    editMode = mode;
}

void UIUnitEditView::ChangeHelper(const App::ClientData::Member* member, bool withJump) {
    if (uiHelper) {
        uiHelper->SetMember(member, withJump);
    }
}

void UIUnitEditView::OnClickHelp() {
    using App::ClientData::TutorialPopup;
    // Passes no closing callback, so unlike the controller's first-visit help, opening it here
    // reports nothing.
    Core::Manager::DataManager::Instance().Tutorial().OpenTutorialDialog(
        editMode == Mode::MemberList ? TutorialPopup::TutorialStrength : TutorialPopup::TutorialHelper, false,
        nullptr);
}

}  // namespace Brevant::Scenes::TeamEdit
