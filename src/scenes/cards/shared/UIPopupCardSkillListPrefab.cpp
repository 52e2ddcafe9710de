/*
 * Fills one row of the card skill list from a passive skill, reusing the card scene's text logic
 * and then replacing the description with the skill's name.
 */
#include "scenes/cards/shared/UIPopupCardSkillListPrefab.h"

#include "assets/DataEntity.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/cards/shared/SceneCardLogic.h"

namespace Brevant::Scenes::Cards {

void UIPopupCardSkillListPrefab::SetUI(const std::shared_ptr<const PassiveSkillRow>& skill) {
    // Has to come before the name is set below, since it is given the same text widget.
    Card::SceneCardLogic().SetUISkill(textSkillDirection.Get(), textrequirement.Get(), textEffect.Get(), skill);
    if (imageIcon) {
        const Engine::Ref<Core::Manager::DataEntity> entity = Core::Manager::DataEntity::Instance();
        // Without a skill or the data entity the icon is cleared.
        imageIcon->SetSprite(entity && skill ? entity->CardSkillIcon(skill->effectType) : nullptr);
    }
    // The row names the skill where the card view explains it.
    if (textSkillDirection && skill) {
        textSkillDirection->SetText(skill->name);
    }
}

}  // namespace Brevant::Scenes::Cards
