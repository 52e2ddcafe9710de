/*
 * Fills the shared skill widget, then shows the help button only if the asset manager, its help
 * catalog and an entry for the skill's member are all found. Without a help button the base fill
 * is all that happens.
 */
#include "scenes/cards/shared/skill/UICenterSkill.h"

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/SkillActiveHelp.h"

namespace Brevant::UI::MemberInfomation::Skill {

void UICenterSkill::Set(const App::ClientData::CenterSkill& skill, bool buttonEnable, bool withPresetFormat) {
    UISkillBase::Set(skill, buttonEnable, withPresetFormat);
    if (!btnHelp) {
        return;
    }
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    btnHelp->GetSceneObject()->SetActive(assets && assets->SkillActiveHelp() &&
                                         assets->SkillActiveHelp()->ExistsOnServer(skill.MemberMstId()));
}

}  // namespace Brevant::UI::MemberInfomation::Skill
