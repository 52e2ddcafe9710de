#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::TeamEdit {

// The member editing's three large slots, copies of the team view's with the leader in the middle: the
// first support on the left, the second on the right. They take no card taps; a press on one drags its
// member.
class PageMemberEditView : public Engine::Component {
public:
    static constexpr std::int32_t SlotNum = Define::GameDefine::TeamMemberNum;
    // The team view's slot each own slot shows, left to right.
    static constexpr std::array<std::int32_t, SlotNum> SourceOf{1, 0, 2};

    // Fills the own slots from the team view's, making them the first time.
    void SetUI(const std::vector<Engine::Ref<UITeamEditMember>>& teamSlots);
    // Every own slot drags its member through the start, without a tap.
    void InitDrag(const UITeamEditMember::CreateDragging& dragStart);
    const std::vector<Engine::Ref<UITeamEditMember>>& MemberUiList() const { return memberUiList; }

    std::shared_ptr<Engine::Template> objTamMemberPrefab;
    Engine::Ref<Engine::Transform> transMemberParent;
    Engine::Ref<Engine::SceneObject> objSkill;
    // Where each own slot stands under transMemberParent, left to right.
    std::array<Engine::Vec2, SlotNum> slotPositions{};

private:
    std::vector<Engine::Ref<UITeamEditMember>> memberUiList;
};

}  // namespace Brevant::Scenes::TeamEdit
