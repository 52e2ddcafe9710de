#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/prefs/MemberSort.h"

namespace Brevant::UI {
class UIButton;
class UITweenerOutIn;
}  // namespace Brevant::UI

namespace Brevant::Scenes::TeamEdit {
class UIToggleButton;
}

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

class UIMemberRoot;
class UIMemberScrollListModel;

// What the member list shows around its cells: the empty-page note, the arrows, the filter mark and the
// filter button's sort name, the mission-filter switch and the all/owned switch.
class UIMemberScrollListView : public Engine::Component {
public:
    // Draws the model's page shown.
    void SetMembers();
    void SetFilterButtonText(App::PreGame::MemberSort::Sort sort);
    // While the beginner tutorial runs the all-members layer only stops taking touch.
    void SetOnlyHadMemberSwitch(bool isAll, bool locked, bool tutorialRunning);

    Engine::Ref<Engine::SceneObject> nonMemberNode;
    Engine::Ref<Engine::SceneObject> nonMemberElementNode;
    Engine::Ref<Engine::SceneObject> leftMoveNode;
    Engine::Ref<Engine::SceneObject> rightMoveNode;
    Engine::Ref<Engine::SceneObject> filteringNode;
    Engine::Ref<UIMemberRoot> memberRoot;
    Engine::Ref<UI::UITweenerOutIn> tweener;
    Engine::Ref<UIToggleButton> missionFilter;
    Engine::Ref<Engine::TextWidget> filterButtonText;
    Engine::Ref<Engine::SceneObject> allMemberLayer;
    Engine::Ref<Engine::SceneObject> hadMemberLayer;
    Engine::Ref<UI::UIButton> toggleFilterButton;
    UIMemberScrollListModel* model = nullptr;
};

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
