#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/Member.h"

namespace Engine {
class SceneObject;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::TeamEdit {

// The large member panel of the character scene: the member shown, by name, costume and level, or the
// no-member note when none is shown.
class UITeamEditMemberInfo : public Engine::Component {
public:
    using Member = App::ClientData::Member;

    static constexpr const char* LevelLabel = "UnitEdit_0006";

    // The note in place of a member.
    void SetActiveNodata(bool isActive);
    // Shows the member; the panel keeps only its id, the member list keeping the member.
    void UiSetting(const Member& member);
    // 0 while the panel shows no member.
    std::int32_t ShownMemberId() const { return shownMemberId; }

    Engine::Ref<Engine::SceneObject> nodataNode;
    Engine::Ref<Engine::SceneObject> memberNode;
    Engine::Ref<Engine::TextWidget> textName;
    Engine::Ref<Engine::TextWidget> textCostume;
    Engine::Ref<Engine::TextWidget> textLevel;

private:
    std::int32_t shownMemberId = 0;
};

}  // namespace Brevant::Scenes::TeamEdit
