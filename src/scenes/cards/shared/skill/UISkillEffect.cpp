/*
 * Switches one skill's block between two states that undo each other. SetEffect clears the
 * unusable mark, writes the level and shows the strings given, while BeUnusable sets the mark and
 * hides the effect slots, so either may follow the other on one widget.
 */
#include "scenes/cards/shared/skill/UISkillEffect.h"

#include <cstddef>

#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::MemberInfomation::Popup {

void UISkillEffect::SetEffect(std::int32_t level, const std::vector<std::string>& effects) {
    SetActiveIfPresent(nodeUnusable, false);
    SetTextIfPresent(levelText, "Lv" + std::to_string(level));
    for (std::size_t i = 0; i < effectTexts.size(); ++i) {
        if (!effectTexts[i]) {
            continue;
        }
        // With three slots and two strings the third slot is hidden and keeps its old text.
        const bool shown = i < effects.size();
        effectTexts[i]->GetSceneObject()->SetActive(shown);
        if (shown) {
            effectTexts[i]->SetText(effects[i]);
        }
    }
}

void UISkillEffect::BeUnusable() {
    SetActiveIfPresent(nodeUnusable, true);
    for (const auto& text : effectTexts) {
        if (text) {
            text->GetSceneObject()->SetActive(false);
        }
    }
    SetTextIfPresent(levelText, "Lv－");
}

}  // namespace Brevant::UI::MemberInfomation::Popup
