#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/teamedit/shared/UIUnitEditModel.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::TeamEdit {

namespace MemberScrollList {
class UIMemberScrollListController;
}
class UITeamEditHelperController;
class UIUnitEditController;

// The character scene's screen: the objects of each tab and the tab shown.
class UIUnitEditView : public Engine::Component {
public:
    using Mode = UIUnitEditModel::Mode;

    void Init(UITeamEditHelperController* helper, MemberScrollList::UIMemberScrollListController* memberList);
    // Shows the objects of the tab and hides the other's.
    void ShowTab(Mode mode);
    Mode EditMode() const { return editMode; }
    // The lent member as the lent-member tab shows it.
    void ChangeHelper(const App::ClientData::Member* member, bool withJump);
    // The help of the tab shown.
    void OnClickHelp();

    Engine::Ref<UIUnitEditController> controller;
    std::vector<Engine::Ref<Engine::SceneObject>> objFriend;
    std::vector<Engine::Ref<Engine::SceneObject>> objMemberList;

private:
    Engine::Ref<UITeamEditHelperController> uiHelper;
    Engine::Ref<MemberScrollList::UIMemberScrollListController> memberScrollList;
    Mode editMode = Mode::MemberList;
};

}  // namespace Brevant::Scenes::TeamEdit
