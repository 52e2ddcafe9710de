// The engine's moving things in whole frames of its loop (headless backend) beside bare loops that do the
// same arithmetic and the same writes to the same transforms and particles: 1,000 position tweens, 100
// animators on two-state graphs, and one emitter of 2,000 live particles. Each bare loop calls the very
// functions the engine evaluates with (the ease, the curves), so that the ratio is what the engine adds
// around them. Every heap allocation of the program is counted; a steady frame should make none.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/AllocationReport.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTweens = 1'000;
constexpr int kAnimators = 100;
constexpr int kParticles = 2'000;
// Long enough that nothing ends while a benchmark runs.
constexpr float kLong = 1.0e6f;

// Each benchmark runs in a session of its own, which ends everything it made.
void bindLoop() {
    Engine::Loop::BindMainThread();
}

// Tweens -----------------------------------------------------------------------------------------------

std::vector<Engine::Transform*> tweenedObjects() {
    std::vector<Engine::Transform*> transforms;
    for (int i = 0; i < kTweens; ++i) {
        transforms.push_back(Engine::SceneObject::Create("tweened")->GetTransform());
    }
    return transforms;
}

Engine::Vec3 tweenTarget(int i) {
    return {static_cast<float>(i % 37), static_cast<float>(i % 11), 0.0f};
}

void BM_EngineTweens(benchmark::State& state) {
    Engine::Session session;
    bindLoop();
    std::vector<Engine::Transform*> transforms = tweenedObjects();
    Engine::TweenOptions options;
    options.time = kLong;
    options.ease = Engine::Ease::OutQuad;
    options.isLocal = true;
    for (int i = 0; i < kTweens; ++i) {
        Engine::Tweens::MoveTo(transforms[static_cast<size_t>(i)]->GetSceneObject(), tweenTarget(i), options);
    }
    Engine::Loop::StepFrames(3, kFrame);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_EngineTweens)->Unit(benchmark::kMicrosecond);

// Baseline: each object's move worked out and written in a plain loop over its own record.
void BM_BareTweenLoop(benchmark::State& state) {
    Engine::Session session;
    bindLoop();
    struct Move {
        Engine::Transform* transform;
        Engine::Vec3 from;
        Engine::Vec3 to;
        double elapsed;
        float duration;
    };
    std::vector<Move> moves;
    std::vector<Engine::Transform*> transforms = tweenedObjects();
    for (int i = 0; i < kTweens; ++i) {
        moves.push_back({transforms[static_cast<size_t>(i)], {}, tweenTarget(i), 0.0, kLong});
    }
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        for (Move& m : moves) {
            m.elapsed += kFrame;
            float t = std::min(1.0f, static_cast<float>(m.elapsed / m.duration));
            float e = Engine::EaseValue(Engine::Ease::OutQuad, t);
            m.transform->SetLocalPosition({Engine::EaseMix(m.from.x, m.to.x, e),
                                           Engine::EaseMix(m.from.y, m.to.y, e),
                                           Engine::EaseMix(m.from.z, m.to.z, e)});
        }
        benchmark::ClobberMemory();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_BareTweenLoop)->Unit(benchmark::kMicrosecond);

// Animators --------------------------------------------------------------------------------------------

// Walk (a looping second that moves x and y) and Rest (still); a trigger leads to Rest, and Rest
// goes back at its end. Nothing fires the trigger, so every animator walks on.
std::shared_ptr<const Engine::AnimationGraph> twoStateGraph() {
    auto walk = std::make_shared<Engine::KeyframeClip>("walk", 1.0f, true);
    walk->AddCurve(
        {"", Engine::ClipProperty::PositionX, "", Engine::Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}})});
    walk->AddCurve(
        {"", Engine::ClipProperty::PositionY, "", Engine::Curve::Linear({{0, 0}, {0.25f, 1}, {1, 0}})});
    Engine::AnimatorLayer layer;
    layer.states = {{"Walk", walk, 1.0f}, {"Rest", nullptr, 1.0f}};
    layer.transitions = {{"Walk", "Rest", {{"Stop", Engine::ConditionMode::If, 0.0f}}, false, 1.0f, 0.0f},
                         {"Rest", "Walk", {}, true, 1.0f, 0.0f}};
    return std::make_shared<const Engine::AnimationGraph>(
        std::vector<Engine::AnimatorParameter>{{"Stop", Engine::AnimatorParameterKind::Trigger}},
        std::vector<Engine::AnimatorLayer>{layer});
}

void BM_EngineAnimators(benchmark::State& state) {
    Engine::Session session;
    bindLoop();
    auto graph = twoStateGraph();
    for (int i = 0; i < kAnimators; ++i) {
        Engine::SceneObject::Create("animated")->AddComponent<Engine::StateAnimator>()->SetGraph(graph);
    }
    Engine::Loop::StepFrames(3, kFrame);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_EngineAnimators)->Unit(benchmark::kMicrosecond);

// Baseline: each object's clip time moved on and kept within the loop, its trigger looked at, and the
// same two curves evaluated and written.
void BM_BareAnimatorLoop(benchmark::State& state) {
    Engine::Session session;
    bindLoop();
    auto graph = twoStateGraph();
    const auto& curves = graph->Layers()[0].source.states[0].clip->Curves();
    struct Walker {
        Engine::Transform* transform;
        double time;
        bool stop;
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < kAnimators; ++i) {
        walkers.push_back({Engine::SceneObject::Create("animated")->GetTransform(), 0.0, false});
    }
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        for (Walker& w : walkers) {
            w.time += kFrame;
            if (w.stop || w.time >= 1.0) {
                w.time = w.stop ? 0.0 : w.time - 1.0;
            }
            const float t = static_cast<float>(w.time);
            Engine::Vec3 p = w.transform->LocalPosition();
            p.x = curves[0].curve.Evaluate(t);
            p.y = curves[1].curve.Evaluate(t);
            w.transform->SetLocalPosition(p);
        }
        benchmark::ClobberMemory();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_BareAnimatorLoop)->Unit(benchmark::kMicrosecond);

// Particles --------------------------------------------------------------------------------------------

Engine::MainModule particleMain() {
    Engine::MainModule main;
    main.startLifetime = kLong;
    main.startSpeed = {0.5f, 2.0f};
    main.gravityModifier = 0.1f;
    main.maxParticles = kParticles;
    main.simulationSpace = Engine::ParticleSpace::World;
    main.playOnAwake = false;
    return main;
}

void BM_EngineParticles(benchmark::State& state) {
    Engine::Session session;
    bindLoop();
    auto* emitter = Engine::SceneObject::Create("emitter")->AddComponent<Engine::ParticleEmitter>();
    emitter->SetMain(particleMain());
    emitter->Play();
    emitter->Emit(kParticles);
    Engine::Loop::StepFrames(3, kFrame);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["particles"] = static_cast<double>(emitter->ParticleCount());
}
BENCHMARK(BM_EngineParticles)->Unit(benchmark::kMicrosecond);

// Baseline: the same particles aged, pulled down and moved in a plain vector.
void BM_BareParticleLoop(benchmark::State& state) {
    Engine::Session session;
    bindLoop();
    auto* emitter = Engine::SceneObject::Create("emitter")->AddComponent<Engine::ParticleEmitter>();
    emitter->SetMain(particleMain());
    emitter->Emit(kParticles);
    std::vector<Engine::Particle> particles(emitter->Particles().begin(), emitter->Particles().end());
    const Engine::Vec2 pull{0.0f, -9.81f * particleMain().gravityModifier * kFrame};
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        for (Engine::Particle& p : particles) {
            p.age += kFrame;
            if (p.age >= p.lifetime) {
                p.age = 0.0f;
            }
            p.velocity = p.velocity + pull;
            p.position = p.position + p.velocity * kFrame;
        }
        benchmark::ClobberMemory();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["particles"] = static_cast<double>(particles.size());
}
BENCHMARK(BM_BareParticleLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
