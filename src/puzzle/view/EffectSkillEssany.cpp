#include "puzzle/view/EffectSkillEssany.h"

#include "engine/core/Session.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct LoopState {
    bool isDiscardSkill = false;
};

LoopState& loopState() {
    return Engine::Session::Current().Get<LoopState>();
}

}  // namespace

bool EffectSkillEssany::IsDiscardSkill() {
    return loopState().isDiscardSkill;
}

void EffectSkillEssany::StartLoop() {
    loopState().isDiscardSkill = false;
}

void EffectSkillEssany::EndLoop() {
    loopState().isDiscardSkill = true;
}

}  // namespace Brevant::Scenes::Puzzle
