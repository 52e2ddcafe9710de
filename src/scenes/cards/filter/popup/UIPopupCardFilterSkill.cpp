/*
 * Links each skill toggle to the kind of the same position and passes its taps to the controller.
 * Showing data only sets the toggles and leaves the filter alone.
 */
#include "scenes/cards/filter/popup/UIPopupCardFilterSkill.h"

#include <cstddef>

#include "scenes/teamedit/memberlist/UIToggleButton.h"

namespace Brevant::Scenes::Cards {

void UIPopupCardFilterSkill::Init(UIPopupCardFilterController& owner) {
    controller = &owner;
    for (std::size_t i = 0; i < skill.size(); ++i) {
        if (skill[i]) {
            skill[i]->Init([self = Engine::Ref<UIPopupCardFilterSkill>(this), i] {
                if (self) {
                    self->OnClickSKill(static_cast<CardSkillType>(i));
                }
            });
        }
    }
}

void UIPopupCardFilterSkill::SetUIData(const ClassData& data) {
    // Stops at the shorter of the two lists, so a template with fewer toggles is accepted.
    for (std::size_t i = 0; i < skill.size() && i < data.Skill.size(); ++i) {
        if (skill[i]) {
            skill[i]->SetToggle(data.Skill[i]);
        }
    }
}

void UIPopupCardFilterSkill::OnClickSKill(CardSkillType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative type turns into a huge index, so the one comparison covers both ends.
    if (index >= skill.size() || !skill[index]) {
        return;
    }
    skill[index]->SetToggle(!skill[index]->Toggle());
    if (controller) {
        controller->OnClickSKill(type);
    }
}

}  // namespace Brevant::Scenes::Cards
