/*
 * Builds effect templates in code and wires them into an EffectManager, so that tests can request
 * explosions, coins, light spheres and score pop-ups. A template is a name plus a build function
 * that fills the root object it is handed; all but the score pop-up get their particles from
 * AddBurst. MakeEffectManager stores the templates in _Effects, indexed by E_Effect, and
 * RequestBusyFrame then drives such a manager with a repeatable load. Init is left to the caller,
 * which may have more fields to set first, as SkillBootTest does.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "puzzle/view/EffectManager.h"
#include "puzzle/view/effects/EffectLightSphere.h"
#include "puzzle/view/effects/EffectScore.h"

namespace EffectTests {

using namespace Brevant::Scenes::Puzzle;
using E_Effect = EffectManager::E_Effect;

// A one-shot burst of `count` particles that live `lifetime` seconds, in world space so that a burst
// stays where it was fired when the system moves on.
inline Engine::ParticleEmitter* AddBurst(Engine::SceneObject& object, float lifetime = 0.5f, int count = 6,
                                         Engine::Color color = Engine::Color::White()) {
    auto* emitter = object.AddComponent<Engine::ParticleEmitter>();
    emitter->SetSortingOrder(200);
    // The module is edited as a local value, so these settings reach the emitter only through
    // SetMain below.
    Engine::MainModule main = emitter->Main();
    main.startSize = 18.0f;
    main.startSpeed = Engine::ParticleRange(80.0f, 160.0f);
    main.startColor = color;
    main.duration = 0.01f;
    main.looping = false;
    // With playOnAwake off the burst waits for an explicit start, so making an instance does not
    // fire it.
    main.playOnAwake = false;
    main.startLifetime = lifetime;
    main.simulationSpace = Engine::ParticleSpace::World;
    emitter->SetMain(main);
    Engine::EmissionModule emission;
    // With a zero rate the burst at time 0 is the only source of particles, and because looping is
    // off it comes once per play.
    emission.rateOverTime = 0.0f;
    emission.bursts = {{0.0f, count, 1, 0.01f}};
    emitter->SetEmission(emission);
    return emitter;
}

// Particles that move with their object, as a flare riding on a piece needs.
inline Engine::ParticleEmitter* Riding(Engine::ParticleEmitter* emitter) {
    // Replaces the World space that AddBurst sets and keeps the other settings. The same pointer
    // is returned, so a call can be wrapped around AddBurst.
    Engine::MainModule main = emitter->Main();
    main.simulationSpace = Engine::ParticleSpace::Local;
    emitter->SetMain(main);
    return emitter;
}

// One emitter on the root itself, with eight particles. The lifetime is captured by value because
// the template keeps the build function, which can run after this call has returned.
inline std::shared_ptr<const Engine::Template> BurstTemplate(const std::string& name, float lifetime = 0.5f) {
    return std::make_shared<const Engine::Template>(name, [lifetime](Engine::SceneObject& root) {
        AddBurst(root, lifetime, 8, {1.0f, 0.6f, 0.2f, 1.0f});
    });
}

// A coin whose particle system sits on a child, as the coin template carries it.
inline std::shared_ptr<const Engine::Template> CoinTemplate() {
    return std::make_shared<const Engine::Template>("CoinGet", [](Engine::SceneObject& root) {
        // The root gets no emitter of its own, so a lookup that stops at the root finds nothing to
        // play.
        AddBurst(*Engine::SceneObject::Create("Particle", root.GetTransform()));
    });
}

// One-shot effects: an active root and child that show for 0.25 + 0.5 s, and an inactive child that
// does not count.
inline std::shared_ptr<const Engine::Template> OneShotTemplate(const std::string& name) {
    return std::make_shared<const Engine::Template>(name, [](Engine::SceneObject& root) {
        AddBurst(root, 0.25f);
        AddBurst(*Engine::SceneObject::Create("Ring", root.GetTransform()), 0.5f);
        auto* off = Engine::SceneObject::Create("Off", root.GetTransform());
        // At 4 s this child would outlast the other two, so an effect that stays longer than 0.75
        // s has counted it.
        AddBurst(*off, 4.0f);
        off->SetActive(false);
        root.GetTransform()->SetLocalScale({3.0f, 3.0f, 1.0f});
    });
}

// The component and the two emitters it points to are made in the same build call, so a sphere
// refers to its own children. The two looks differ only in colour, with the same lifetime and
// count.
inline std::shared_ptr<const Engine::Template> SphereTemplate(const std::string& name) {
    return std::make_shared<const Engine::Template>(name, [](Engine::SceneObject& root) {
        auto* sphere = root.AddComponent<EffectLightSphere>();
        sphere->lightEffect1 = AddBurst(*Engine::SceneObject::Create("Look1", root.GetTransform()), 0.5f, 4,
                                        {0.4f, 0.9f, 1.0f, 1.0f});
        sphere->lightEffect2 = AddBurst(*Engine::SceneObject::Create("Look2", root.GetTransform()), 0.5f, 4,
                                        {1.0f, 0.4f, 0.9f, 1.0f});
    });
}

// The name is the only thing set on the material, so it tells which one was picked: level 2 with
// "score" gives "score2".
inline std::shared_ptr<Engine::Material> Font(int level, const char* use) {
    auto material = std::make_shared<Engine::Material>();
    material->SetName(std::string(use) + std::to_string(level));
    return material;
}

// A pop-up whose "ComboScore_" state plays for half a second, with a parameter the reuse restores.
inline std::shared_ptr<const Engine::Template> ScoreTemplate() {
    return std::make_shared<const Engine::Template>("Score", [](Engine::SceneObject& root) {
        auto* popup = root.AddComponent<EffectScore>();
        // Capturing root by reference works because this helper is called only while the build
        // function is running.
        const auto text = [&root](const char* name) {
            return Engine::SceneObject::Create(name, root.GetTransform())->AddComponent<Engine::WorldText>();
        };
        popup->_chainText = text("Chain");
        popup->_chainValueText = text("ChainValue");
        popup->_scoreText = text("Score");
        for (Engine::WorldText* hidden :
             {popup->_chainText.Get(), popup->_chainValueText.Get(), popup->_scoreText.Get()}) {
            // The texts start disabled, so they stay hidden until something enables them for the
            // values being shown.
            hidden->SetEnabled(false);
        }
        popup->spriteRenderBombIcon =
            Engine::SceneObject::Create("BombIcon", root.GetTransform())->AddComponent<Engine::WorldSprite>();
        for (int bomb = 0; bomb < 5; ++bomb) {
            popup->spriteBombIconSocre.push_back(
                std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 8, 8}));
        }
        // Both arrays get a material for each index below kLevelCount, so a lookup by a valid
        // level does not meet an empty entry.
        for (size_t level = 0; level < EffectScore::kLevelCount; ++level) {
            popup->materials[level] = Font(static_cast<int>(level), "score");
            popup->materialsNumber[level] = Font(static_cast<int>(level), "chain");
        }
        auto* animator = root.AddComponent<Engine::StateAnimator>();
        animator->SetGraph(std::make_shared<const Engine::AnimationGraph>(
            std::vector<Engine::AnimatorParameter>{{"lift", Engine::AnimatorParameterKind::Float, 0.0f}},
            std::vector<Engine::AnimatorLayer>{
                {"Base Layer", 1.0f, "", {{"ComboScore_", nullptr, 2.0f}}, {}}}));
        popup->animator = animator;
        popup->transThis = root.GetTransform();
    });
}

// The puzzle scene's effect manager with every template the play uses.
inline EffectManager* MakeEffectManager(Engine::SceneObject& root) {
    // The manager is a component of the caller's root, so the returned pointer is good only as
    // long as that object lives.
    auto* effects = root.AddComponent<EffectManager>();
    const auto parent = [&root](const char* name) {
        return Engine::SceneObject::Create(name, root.GetTransform())->GetTransform();
    };
    effects->_efxParent = parent("Efx");
    effects->_topLayerEfxParent = parent("TopLayer");
    effects->_skillLayerParent = parent("SkillLayer");
    effects->_skillLayerParent->SetLocalPosition({0.0f, 0.0f, -100.0f});
    effects->_scoreLayerParent = parent("ScoreLayer");
    auto& made = effects->_Effects;
    // Returns a reference to the slot itself, so assigning to at(kind) stores the template in the
    // manager. Kinds not assigned below keep what the component started with.
    const auto at = [&made](E_Effect kind) -> std::shared_ptr<const Engine::Template>& {
        return made[static_cast<size_t>(kind)];
    };
    for (const E_Effect kind :
         {E_Effect::eExplosion_Normal, E_Effect::eExplosion_Normal2, E_Effect::eExplosion_Normal3,
          E_Effect::eExplosion_Normal4, E_Effect::eExplosion_Normal5}) {
        // The enum number goes into the name, which keeps the five explosion templates distinct.
        at(kind) = BurstTemplate("Explosion" + std::to_string(static_cast<int>(kind)));
    }
    at(E_Effect::eExplosion_LastBonus) = OneShotTemplate("LastBonus");
    at(E_Effect::eBomcCreate) = OneShotTemplate("BombCreate");
    at(E_Effect::eSkillRandomPickup) = OneShotTemplate("RandomPickup");
    at(E_Effect::eSkillWatering) = OneShotTemplate("Watering");
    at(E_Effect::eCoinGet) = CoinTemplate();
    for (const E_Effect kind : {E_Effect::eLightSphere, E_Effect::eLightSphereCenter, E_Effect::eLightSphere2,
                                E_Effect::eLightSphereCenter2, E_Effect::eLightSphereMacaronBonus}) {
        at(kind) = SphereTemplate("Sphere" + std::to_string(static_cast<int>(kind)));
    }
    at(E_Effect::eScore) = ScoreTemplate();
    effects->coinEffectDelay = 0.5f;
    return effects;
}

// The requests of one frame of a busy play: two explosions, and every few frames a coin, a sphere to each
// meter and a pop-up.
inline void RequestBusyFrame(EffectManager& effects, int frame) {
    // x runs from 0 to 240 in steps of 40 and repeats every seven frames. Frame 12 gives 12 % 7 =
    // 5, so x is 200 and the explosions land at 200 and -200.
    const float x = static_cast<float>(frame % 7) * 40.0f;
    effects.CreateEffect(frame % 2 ? E_Effect::eExplosion_Normal : E_Effect::eExplosion_Normal4, {x, 0, 0},
                         nullptr, false, nullptr);
    effects.CreateEffect(E_Effect::eExplosion_Normal2, {-x, 0, 0}, nullptr, false, nullptr);
    // Frame 0 meets both this condition and the one below, so it makes six requests: two
    // explosions, a coin, two spheres and a pop-up. The two fall together again at frame 60, since
    // 5 and 12 share no factor.
    if (frame % 5 == 0) {
        effects.CreateEffect(E_Effect::eCoinGet, {x, 10, 0}, nullptr, false, nullptr);
        effects.CreateEffect(E_Effect::eLightSphere, {x, 0, 0}, {-300, 600, 0}, 0.5f, 0.0f);
        effects.CreateEffect(E_Effect::eLightSphereCenter2, {x, 0, 0}, {300, 600, 0}, 0.5f, 0.0f);
    }
    if (frame % 12 == 0) {
        ScoreConductor::stAdditionalScoreParam param;
        param.position = {x, 40, 0};
        param.chainBonus = 1000;
        effects.CreateScoreEffect(E_Effect::eScore, param, frame % 6, 30, 40);
    }
}

}  // namespace EffectTests
