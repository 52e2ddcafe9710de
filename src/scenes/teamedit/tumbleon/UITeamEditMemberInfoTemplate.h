#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::TeamEdit {

class UITeamEditMemberInfo;

// The member panel as the character scene lays it out: its ground the tagged drop area, the note in place
// of a member, and the member's side: the turning stage with its foot stall and shadow on the left, the
// small picture, texts, experience, growth buttons, group marks and skills on the right.
class UITeamEditMemberInfoTemplate {
public:
    static constexpr Engine::Vec2 Size{700.0f, 560.0f};
    static constexpr const char* LevelFormat = "Lv{0}/{1}";
    static constexpr const char* ScoreFormat = "{0}";
    static constexpr const char* LevelUpLabel = "UnitEdit_0036";
    static constexpr const char* BreakLimitLabel = "UnitEdit_0016";
    static constexpr const char* ExpMaxLabel = "UnitEdit_0030";
    static constexpr const char* CenterSkillLabel = "UnitEdit_0021";
    static constexpr const char* SupportSkillLabel = "UnitEdit_0022";
    // Below the panel: the model's area and the growth buttons.
    static constexpr const char* ModelAreaPath = "ModelArea";
    static constexpr const char* BreakLimitButtonPath = "Member/LevelLimitBreak/Button";
    static constexpr const char* LevelUpButtonPath = "Member/LevelUp/Button";

    static UITeamEditMemberInfo* Build(Engine::Transform* parent, Engine::Vec2 offset);
};

}  // namespace Brevant::Scenes::TeamEdit
