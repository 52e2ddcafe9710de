#include "puzzle/view/PresentationTemplates.h"

#include "engine/assets/TemplateComponents.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/view/effects/DirectionAnimController.h"
#include "puzzle/view/effects/ParticleAlphaController.h"
#include "puzzle/view/effects/ParticleSingleAlphaController.h"
#include "puzzle/view/effects/SkillAnimController.h"

namespace Brevant::Scenes::Puzzle {
namespace {

template <class Fade>
void makeFade(Engine::SceneObject& object, const Engine::TemplateFields& fields) {
    object.AddComponent<Fade>()->alpha = fields.Number("alpha", 1.0f);
}

}  // namespace

void PresentationTemplates::RegisterComponents() {
    Engine::TemplateComponents::Register("SkillAnimController", [](Engine::SceneObject& object,
                                                                   const Engine::TemplateFields&) {
        object.AddComponent<::SkillAnimController>();
    });
    Engine::TemplateComponents::Register("DirectionAnimController", [](Engine::SceneObject& object,
                                                                       const Engine::TemplateFields&) {
        object.AddComponent<DirectionAnimController>();
    });
    Engine::TemplateComponents::Register("ParticleAlphaController", makeFade<::ParticleAlphaController>);
    Engine::TemplateComponents::Register("ParticleSingleAlphaController", makeFade<::ParticleSingleAlphaController>);
}

}  // namespace Brevant::Scenes::Puzzle
