// Twenty emitters of a hundred long-lived particles each, drawn each frame into memory with SDL's
// software renderer: whole frames of the engine's loop with the particles drawn as plain vertices,
// beside the same particles faded one by one (a single fade writing their custom data late in each
// frame, the emitters sending it with their vertices, the fade shader reading it). Every heap
// allocation of the program is counted; a steady frame of either should make none.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/view/effects/ParticleFadeShader.h"
#include "puzzle/view/effects/ParticleSingleAlphaController.h"
#include "support/OffscreenFrames.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kEmitters = 20;
constexpr int kParticles = 100;

// The emitters under one root, each holding its full count of particles, drifting, for the whole run.
Engine::SceneObject* particles(const std::shared_ptr<Engine::Material>& material) {
    Engine::SceneObject* root = Engine::SceneObject::Create("effect");
    for (int e = 0; e < kEmitters; ++e) {
        Engine::SceneObject* object = Engine::SceneObject::Create("emitter", root->GetTransform());
        object->GetTransform()->SetPosition(BenchSupport::OffscreenFrames::At(
            static_cast<float>(60 + (e % 5) * 105), static_cast<float>(120 + (e / 5) * 200)));
        auto* emitter = object->AddComponent<Engine::ParticleEmitter>();
        Engine::MainModule main;
        main.startLifetime = 1000.0f;
        main.startSpeed = {0.05f, 0.2f};
        main.startSize = {0.1f, 0.3f};
        main.maxParticles = kParticles;
        main.playOnAwake = false;
        emitter->SetMain(main);
        Engine::ShapeModule shape;
        shape.shape = Engine::ParticleShapeKind::Circle;
        emitter->SetShape(shape);
        emitter->SetSharedMaterial(material);
        emitter->Emit(kParticles);
    }
    return root;
}

void BM_PlainParticles(benchmark::State& state) {
    BenchSupport::OffscreenFrames frames(kWidth, kHeight);
    particles(std::make_shared<Engine::Material>("additive"));
    BenchSupport::OffscreenFrames::Run(state);
}
BENCHMARK(BM_PlainParticles)->Unit(benchmark::kMicrosecond);

void BM_FadedParticles(benchmark::State& state) {
    BenchSupport::OffscreenFrames frames(kWidth, kHeight);
    Brevant::Scenes::Puzzle::ParticleFadeShader::Register();
    Engine::SceneObject* root = particles(
        std::make_shared<Engine::Material>(Brevant::Scenes::Puzzle::ParticleFadeShader::AdditiveName));
    root->AddComponent<ParticleSingleAlphaController>()->alpha = 0.5f;
    BenchSupport::OffscreenFrames::Run(state);
}
BENCHMARK(BM_FadedParticles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
