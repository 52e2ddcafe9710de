#include "puzzle/skills/SupportSkillManager.h"

#include "engine/core/Session.h"

namespace Brevant::Puzzle {

SupportSkillManager& SupportSkillManager::Instance() {
    return Engine::Session::Current().Get<SupportSkillManager>();
}

}  // namespace Brevant::Puzzle
