#include "puzzle/view/EffectManager.h"

namespace Brevant::Scenes::Puzzle {

void EffectManager::CreateEffect(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent, bool bySkill,
                                 const DidAct& didAct) {
    calls_.Add("CreateEffect", effect, position, parent != nullptr, bySkill, static_cast<bool>(didAct));
}

void EffectManager::CreateSKillBootEffect(E_Effect effect, SkillComponentType comType, Engine::Vec3 position,
                                          int32_t level, const DidAct& didAct) {
    calls_.Add("CreateSKillBootEffect", effect, comType, position, level, static_cast<bool>(didAct));
}

bool EffectManager::PlaySpecialSkill(SkillComponentType comType, int32_t skillLevel, const DidAct& onEndIntro) {
    calls_.Add("PlaySpecialSkill", comType, skillLevel, static_cast<bool>(onEndIntro));
    return true;
}

}  // namespace Brevant::Scenes::Puzzle
