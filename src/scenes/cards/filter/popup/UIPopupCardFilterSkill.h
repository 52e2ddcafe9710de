#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/cards/filter/UIPopupCardFilterController.h"

namespace Brevant::Scenes::TeamEdit {
class UIToggleButton;
}  // namespace Brevant::Scenes::TeamEdit

namespace Brevant::Scenes::Cards {

// The skill view: one toggle per passive-skill kind, in the order of the card skill types; a kind shown on
// is one the list keeps.
class UIPopupCardFilterSkill : public Engine::Component {
public:
    using CardSkillType = UIPopupCardFilterController::CardSkillType;
    static constexpr int KindCount = static_cast<int>(CardSkillType::Num);

    struct ClassData {
        std::vector<bool> Skill = std::vector<bool>(KindCount, true);
    };

    void Init(UIPopupCardFilterController& owner);
    void SetUIData(const ClassData& data);
    // Flips the kind's toggle, then its filter entry.
    void OnClickSKill(CardSkillType type);

    Engine::Ref<UIPopupCardFilterController> controller;
    std::vector<Engine::Ref<TeamEdit::UIToggleButton>> skill;
};

}  // namespace Brevant::Scenes::Cards
