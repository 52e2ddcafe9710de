/*
 * Teaches the template system to build the puzzle's effect components by name. RegisterComponents
 * pairs each name with a maker, which adds the component to the object and fills it from the
 * template's fields. The makers share helpers that look up children by the name a field holds and
 * give null when there is none. Lookups are made once, at build time, and the components keep the
 * pointers, so the children must already exist when a maker runs.
 */
#include "puzzle/view/PresentationTemplates.h"

#include "engine/animation/StateAnimator.h"
#include "engine/assets/TemplateComponents.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "puzzle/view/effects/DirectionAnimController.h"
#include "puzzle/view/effects/EffectBlockChain.h"
#include "puzzle/view/effects/EffectCoin.h"
#include "puzzle/view/effects/EffectLightSphere.h"
#include "puzzle/view/effects/EffectScore.h"
#include "puzzle/view/effects/EffectSkillPickUp.h"
#include "puzzle/view/effects/OneShotEffect.h"
#include "puzzle/view/effects/ParticleAlphaController.h"
#include "puzzle/view/effects/ParticleFadeShader.h"
#include "puzzle/view/effects/ParticleSingleAlphaController.h"
#include "puzzle/view/effects/SkillAnimController.h"

namespace Brevant::Scenes::Puzzle {
namespace {

// One maker for both fade controllers, which differ only in type. A template without the field
// starts at full alpha, 1.
template <class Fade>
void makeFade(Engine::SceneObject& object, const Engine::TemplateFields& fields) {
    object.AddComponent<Fade>()->alpha = fields.Number("alpha", 1.0f);
}

// The particle system of the child the field names; none when the field or the child is missing.
Engine::ParticleEmitter* childEmitter(Engine::SceneObject& object, const Engine::TemplateFields& fields,
                                      const std::string& field) {
    if (!fields.Has(field)) {
        return nullptr;
    }
    // The field holds the child's name, not the child. A child that has no particle system also
    // gives null, so the component has to cope with a missing emitter.
    Engine::Transform* child = object.GetTransform()->Find(fields.Text(field));
    return child ? child->GetSceneObject()->GetComponent<Engine::ParticleEmitter>() : nullptr;
}

void makeLightSphere(Engine::SceneObject& object, const Engine::TemplateFields& fields) {
    auto* sphere = object.AddComponent<EffectLightSphere>();
    sphere->lightEffect1 = childEmitter(object, fields, "lightEffect1");
    sphere->lightEffect2 = childEmitter(object, fields, "lightEffect2");
    // The component's own starting value is passed as the fallback, so a template that leaves the
    // field out keeps the class default and no second copy of that number is needed here.
    sphere->eraseDistanceThreshold = fields.Number("eraseDistanceThreshold", sphere->eraseDistanceThreshold);
}

// Either flare may be null when its child is missing; the lifetime falls back to the component's
// own default.
void makeFlare(Engine::SceneObject& object, const Engine::TemplateFields& fields) {
    auto* flare = object.AddComponent<EffectSkillPickUp>();
    flare->particleFlare1 = childEmitter(object, fields, "particleFlare1");
    flare->particleFlare2 = childEmitter(object, fields, "particleFlare2");
    flare->lifetime = fields.Number("lifetime", flare->lifetime);
}

// Works like childEmitter but returns the child object itself, for callers that add or fetch other
// components on it.
Engine::SceneObject* child(Engine::SceneObject& object, const Engine::TemplateFields& fields,
                           const std::string& field) {
    Engine::Transform* found = fields.Has(field) ? object.GetTransform()->Find(fields.Text(field)) : nullptr;
    return found ? found->GetSceneObject() : nullptr;
}

// One sorting order shared by all the pop-up texts, so changing it moves the chain and score texts
// together.
constexpr int kPopUpOrder = 300;

// A world text on the child the field names, centred and outlined so that it reads over the board;
// hidden until a pop-up shows it.
Engine::WorldText* popUpText(Engine::SceneObject& object, const Engine::TemplateFields& fields,
                             const std::string& field, float pixelsPerUnit) {
    // Without the child no text is made, and the pop-up's pointer for it stays null.
    Engine::SceneObject* holder = child(object, fields, field);
    if (!holder) {
        return nullptr;
    }
    auto* text = holder->AddComponent<Engine::WorldText>();
    text->SetPixelsPerUnit(pixelsPerUnit);
    // The style is copied, changed and set back whole, so settings not named here keep the values
    // the new text came with.
    Engine::TextStyle style = text->Style();
    style.font = Engine::Font::LoadCjk();
    style.alignment = Engine::TextAlignment::MiddleCenter;
    style.outlineWidth = 2;
    text->SetStyle(style);
    // The starting text sits in a second field named after the first: for "chainText" it is read
    // from "chainTextLabel".
    text->SetText(fields.Text(field + "Label"));
    text->SetSortingOrder(kPopUpOrder);
    text->SetEnabled(false);
    return text;
}

// The fonts of the six chain levels; a shorter list leaves the later levels on the default font.
void fillFonts(std::vector<std::shared_ptr<Engine::Material>>& slots,
               const Engine::TemplateFields::Materials& given) {
    // Stops at the shorter of the two lists. With six slots and four materials, slots 0 to 3 are
    // filled and 4 and 5 stay as they were; with eight materials the last two are ignored. The
    // slots are never resized, so the component must have sized them beforehand.
    for (size_t level = 0; level < slots.size() && level < given.size(); ++level) {
        slots[level] = given[level];
    }
}

void makeScore(Engine::SceneObject& object, const Engine::TemplateFields& fields) {
    auto* popup = object.AddComponent<EffectScore>();
    // Read once and given to all three texts, so they keep the same scale relative to each other.
    const float pixelsPerUnit = fields.Number("pixelsPerUnit", Engine::WorldText::kDefaultPixelsPerUnit);
    popup->_chainText = popUpText(object, fields, "chainText", pixelsPerUnit);
    popup->_chainValueText = popUpText(object, fields, "chainValueText", pixelsPerUnit);
    popup->_scoreText = popUpText(object, fields, "scoreText", pixelsPerUnit);
    // The icon is optional: without the child, the renderer pointer keeps its initial value while
    // the sprite list below is still filled.
    if (Engine::SceneObject* icon = child(object, fields, "bombIcon")) {
        popup->spriteRenderBombIcon = icon->GetComponent<Engine::WorldSprite>();
    }
    popup->spriteBombIconSocre = fields.SpriteList("bombIcons");
    fillFonts(popup->materials, fields.MaterialList("materials"));
    fillFonts(popup->materialsNumber, fields.MaterialList("materialsNumber"));
    popup->transThis = object.GetTransform();
    // Done last, when the texts, icon and fonts are in place. The animator is looked up on the
    // same object, so it must have been added before this component is built.
    popup->BindAnimator(object.GetComponent<Engine::StateAnimator>());
}

}  // namespace

// Has to run before a template that uses one of these names is built. The strings are the keys
// templates refer to, so renaming a class is harmless but changing a string breaks the templates
// that use it.
void PresentationTemplates::RegisterComponents() {
    ParticleFadeShader::Register();
    // This controller takes nothing from the template, so the fields are ignored.
    Engine::TemplateComponents::Register("SkillAnimController", [](Engine::SceneObject& object,
                                                                   const Engine::TemplateFields&) {
        object.AddComponent<::SkillAnimController>();
    });
    Engine::TemplateComponents::Register("DirectionAnimController", [](Engine::SceneObject& object,
                                                                       const Engine::TemplateFields&) {
        object.AddComponent<DirectionAnimController>();
    });
    // The leading colons pick the types from the global namespace, where these controllers are
    // declared, unlike the effects of this namespace.
    Engine::TemplateComponents::Register("ParticleAlphaController", makeFade<::ParticleAlphaController>);
    Engine::TemplateComponents::Register("ParticleSingleAlphaController", makeFade<::ParticleSingleAlphaController>);
    Engine::TemplateComponents::Register("EffectLightSphere", makeLightSphere);
    Engine::TemplateComponents::Register("EffectSkillPickUp", makeFlare);
    Engine::TemplateComponents::Register("EffectScore", makeScore);
    // A missing field gives a lifetime of 0, overriding whatever the component starts with.
    Engine::TemplateComponents::Register("EffectCoin", [](Engine::SceneObject& object, const Engine::TemplateFields& fields) {
        object.AddComponent<EffectCoin>()->lifeTime = fields.Number("lifeTime", 0.0f);
    });
    Engine::TemplateComponents::Register("EffectBlockChain", [](Engine::SceneObject& object,
                                                                const Engine::TemplateFields& fields) {
        // The field is read as a floating-point number and cut to a whole one, so 3.9 becomes 3; a
        // missing field gives 0.
        object.AddComponent<EffectBlockChain>()->effectCount = static_cast<int32_t>(fields.Number("effectCount", 0.0f));
    });
    // An overlay plays every particle system of its tree.
    Engine::TemplateComponents::Register("OneShotEffect", [](Engine::SceneObject& object, const Engine::TemplateFields&) {
        // The list is gathered once, at build time; particle systems added to the tree later are
        // not in it.
        object.AddComponent<OneShotEffect>()->effects = object.GetComponentsInChildren<Engine::ParticleEmitter>(true);
    });
}

}  // namespace Brevant::Scenes::Puzzle
