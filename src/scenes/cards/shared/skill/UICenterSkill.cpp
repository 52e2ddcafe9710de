#include "scenes/cards/shared/skill/UICenterSkill.h"

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/SkillActiveHelp.h"
#include "player/skills/CenterSkill.h"

namespace Brevant::UI::MemberInfomation::Skill {

void UICenterSkill::Set(const Skill& skill, bool buttonEnable, bool withPresetFormat) {
    UISkillBase::Set(skill, buttonEnable, withPresetFormat);
    if (!btnHelp) {
        return;
    }
    const auto* center = dynamic_cast<const App::ClientData::CenterSkill*>(&skill);
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    const bool helped = center && assets && assets->SkillActiveHelp() &&
                        assets->SkillActiveHelp()->ExistsOnServer(center->MemberMstId());
    btnHelp->GetSceneObject()->SetActive(helped);
}

}  // namespace Brevant::UI::MemberInfomation::Skill
