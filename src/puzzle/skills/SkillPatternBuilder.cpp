#include "puzzle/skills/SkillPatternBuilder.h"

#include "engine/core/Ref.h"
#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct SkillBuilderHolder {
    Engine::Ref<SkillPatternBuilder> instance;
};

}  // namespace

SkillPatternBuilder& SkillPatternBuilder::Instance() {
    Engine::Ref<SkillPatternBuilder>& held = Engine::Session::Current().Get<SkillBuilderHolder>().instance;
    if (!held) {
        held = Engine::SceneObject::Create("skillBuilder")->AddComponent<SkillPatternBuilder>();
    }
    return *held.Get();
}

}  // namespace Brevant::Scenes::Puzzle
