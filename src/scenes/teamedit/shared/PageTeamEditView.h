#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Camera;
}

namespace Brevant::Scenes::TeamEdit {

// The team edit page's objects by mode: each list shows only in its own mode, and the team bonus and
// skill blocks move under the member editing's parents there and back under the team list's.
class PageTeamEditView : public Engine::Component {
public:
    enum class ViewMode : std::int32_t { TeamList = 0, MemberEdit = 1, CardEdit = 2 };
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    void ChangeViewMode(ViewMode mode);
    ViewMode CurrentMode() const { return mode; }
    // The back control shows when b, the home control when not.
    void SetActiveBackButton(bool b);

    Objects objViewTeamList;
    Objects MemberEdit;
    Objects objCardEdit;
    Engine::Ref<Engine::Transform> transTeamBonus;
    Engine::Ref<Engine::Transform> transSKill;
    Engine::Ref<Engine::Transform> transTeamBonusMain;
    Engine::Ref<Engine::Transform> transSKillMain;
    Engine::Ref<Engine::Transform> transTeamBonusMemberselect;
    Engine::Ref<Engine::Transform> transSKillMemberSelect;
    // The member being dragged, made under nodeDragMember; placed through the page's camera when it
    // has one, else the page is an overlay.
    std::shared_ptr<Engine::Template> prefabDragMember;
    Engine::Ref<Engine::Transform> nodeDragMember;
    Engine::Camera* camera_ = nullptr;
    Engine::Ref<Engine::SceneObject> objBackButton;
    Engine::Ref<Engine::SceneObject> objHomeButton;

private:
    static void show(const Objects& objects, bool shown);
    static void moveUnder(const Engine::Ref<Engine::Transform>& block, const Engine::Ref<Engine::Transform>& parent);

    ViewMode mode = ViewMode::TeamList;
};

}  // namespace Brevant::Scenes::TeamEdit
