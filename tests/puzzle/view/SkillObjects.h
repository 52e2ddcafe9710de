#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/KeyframeClip.h"
#include "engine/animation/StateAnimator.h"
#include "engine/animation/TrackAnimator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/view/effects/SkillAnimController.h"

namespace ViewTests {

// A clip of `seconds` whose events fire at the given times.
inline std::shared_ptr<Engine::KeyframeClip> EventClip(const std::string& name, float seconds, bool loop,
                                                      std::vector<std::pair<float, std::string>> events = {}) {
    auto clip = std::make_shared<Engine::KeyframeClip>(name, seconds, loop);
    for (auto& [time, event] : events) {
        Engine::AnimationEvent fired;
        fired.name = event;
        fired.time = time;
        clip->AddEvent(fired);
    }
    return clip;
}

// A cut-in's state machine: one clip of half a second that calls the end flag at 0.4 s.
inline std::shared_ptr<const Engine::AnimationGraph> CutInGraph() {
    Engine::AnimatorLayer layer;
    layer.states = {{"CutIn", EventClip("CutIn", 0.5f, false, {{0.4f, "animEndFlag"}})}};
    return std::make_shared<Engine::AnimationGraph>(
        std::vector<Engine::AnimatorParameter>{{"animPattern", Engine::AnimatorParameterKind::Int},
                                               {"animState", Engine::AnimatorParameterKind::Int}},
        std::vector<Engine::AnimatorLayer>{layer});
}

// A timed skill's state machine: the intro "StartA" of 0.3 s, the loop "LoopA" of 0.2 s until
// "animState" is 1, then "EndA" of 0.2 s, which calls the end flag at 0.15 s.
inline std::shared_ptr<const Engine::AnimationGraph> TimedGraph() {
    Engine::AnimatorLayer layer;
    layer.states = {{"StartA", EventClip("StartA", 0.3f, false, {{0.25f, "OnFinishIntro"}})},
                    {"LoopA", EventClip("LoopA", 0.2f, true)},
                    {"EndA", EventClip("EndA", 0.2f, false, {{0.15f, "animEndFlag"}})}};
    Engine::AnimatorTransition intoLoop{"StartA", "LoopA", {}, true, 1.0f, 0.0f};
    Engine::AnimatorTransition outOfLoop{
        "LoopA", "EndA", {{"animState", Engine::ConditionMode::Equals, 1.0f}}, false, 1.0f, 0.0f};
    layer.transitions = {intoLoop, outOfLoop};
    return std::make_shared<Engine::AnimationGraph>(
        std::vector<Engine::AnimatorParameter>{{"animPattern", Engine::AnimatorParameterKind::Int},
                                               {"animState", Engine::AnimatorParameterKind::Int}},
        std::vector<Engine::AnimatorLayer>{layer});
}

// A skill object as the content makes one: the state machine and its controller on the root, a
// skeletal figure on one child and, on another, an emitter with a sub-emitter and one whose
// sub-emitters are switched off.
struct SkillObject {
    Engine::SceneObject* root = nullptr;
    Engine::StateAnimator* animator = nullptr;
    SkillAnimController* controller = nullptr;
    Engine::TrackAnimator* figure = nullptr;
    Engine::ParticleEmitter* sparks = nullptr;
    Engine::ParticleEmitter* quiet = nullptr;

    template <class Effect>
    Effect* Add() const {
        return root->AddComponent<Effect>();
    }
};

inline SkillObject MakeSkillObject(const std::string& name, std::shared_ptr<const Engine::AnimationGraph> graph) {
    SkillObject skill;
    skill.root = Engine::SceneObject::Create(name);
    skill.animator = skill.root->AddComponent<Engine::StateAnimator>();
    skill.animator->SetGraph(std::move(graph));
    skill.controller = skill.root->AddComponent<SkillAnimController>();
    skill.figure = Engine::SceneObject::Create("figure", skill.root->GetTransform())
                       ->AddComponent<Engine::TrackAnimator>();
    Engine::SceneObject* particles = Engine::SceneObject::Create("particles", skill.root->GetTransform());
    skill.sparks = particles->AddComponent<Engine::ParticleEmitter>();
    auto* trail = Engine::SceneObject::Create("trail", particles->GetTransform())
                      ->AddComponent<Engine::ParticleEmitter>();
    skill.sparks->SetSubEmitters({{{trail, Engine::SubEmitterTrigger::Birth, 1}}});
    skill.quiet = Engine::SceneObject::Create("quiet", particles->GetTransform())
                      ->AddComponent<Engine::ParticleEmitter>();
    skill.quiet->SetSubEmitters({{}, false});
    return skill;
}

}  // namespace ViewTests
