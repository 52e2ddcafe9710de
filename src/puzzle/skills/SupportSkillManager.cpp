/*
 * Hands out the session's one manager, so callers within a session share it.
 */
#include "puzzle/skills/SupportSkillManager.h"

#include "engine/core/Session.h"

namespace Brevant::Scenes::Puzzle {

SupportSkillManager& SupportSkillManager::Instance() {
    return Engine::Session::Current().Get<SupportSkillManager>();
}

}  // namespace Brevant::Scenes::Puzzle
