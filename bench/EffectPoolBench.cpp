// The puzzle's effect pools beside the bare work they stand for, in the same run:
// - 45 explosion requests in one frame (nine of each of the five kinds) played out over the nine
//   frames the effect player needs, beside the same nine frames stepped with no request;
// - 100 light-sphere requests on an empty pool, each of which makes a sphere, beside 100 plain
//   instantiations of the same template;
// - the 65 flares and 3 x 32 overlays of a full board following their pieces, beside a bare loop of
//   the same position writes;
// - a steady frame of play (explosions, coins, spheres and pop-ups from the pools).
// - that busy play drawn at 750 x 1334 into memory by SDL's software renderer (presentation, effects and
//   drawing in one frame), with its 99th-percentile frame time against the 60 fps budget, beside the same
//   number of quads of the same sizes drawn with plain SDL calls on a software renderer of the same size.
// Every operator new of the program is counted: a steady frame should make none.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/sdl/OffscreenBackend.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/view/ChainEffectManager.h"
#include "puzzle/view/ExtraEffectManager.h"
#include "puzzle/view/effects/EffectSkillPickUp.h"
#include "puzzle/view/effects/EffectTemplates.h"
#include "puzzle/view/effects/OneShotEffect.h"
#include "support/AllocationReport.h"
#include "support/FramePercentile.h"
#include "support/HeadlessRun.h"
#include "support/RawSdlQuads.h"

namespace {

using namespace EffectTests;
constexpr float kFrame = 1.0f / 60.0f;

EffectManager* readyEffects() {
    EffectManager* effects = MakeEffectManager(*Engine::SceneObject::Create("EffectManager"));
    effects->Init();
    Engine::Loop::StepFrames(1, kFrame);
    return effects;
}

void BM_FortyFiveExplosionsInOneFrame(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    EffectManager* effects = readyEffects();
    const E_Effect kinds[] = {E_Effect::eExplosion_Normal, E_Effect::eExplosion_Normal2,
                              E_Effect::eExplosion_Normal3, E_Effect::eExplosion_Normal4,
                              E_Effect::eExplosion_Normal5};
    const TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        for (int i = 0; i < 45; ++i) {
            effects->CreateEffect(kinds[i % 5], {static_cast<float>(i * 10), 0, 0}, nullptr, false, nullptr);
        }
        Engine::Loop::StepFrames(9, kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_FortyFiveExplosionsInOneFrame)->Unit(benchmark::kMicrosecond);

void BM_NineFramesWithoutRequests(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    readyEffects();
    for (auto _ : state) {
        Engine::Loop::StepFrames(9, kFrame);
    }
}
BENCHMARK(BM_NineFramesWithoutRequests)->Unit(benchmark::kMicrosecond);

void BM_HundredSphereRequestsOnAnEmptyPool(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    EffectManager* effects = readyEffects();
    for (auto _ : state) {
        state.PauseTiming();
        while (!effects->_lightSphereEfxQueue.Empty()) {
            Engine::Destroy(effects->_lightSphereEfxQueue.Dequeue()->GetSceneObject());
        }
        Engine::Loop::StepFrames(1, kFrame);
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            effects->CreateEffect(E_Effect::eLightSphere, {0, 0, 0}, {-300, 600, 0}, 0.0f, 0.0f);
        }
        state.PauseTiming();
        Engine::Loop::StepFrames(2, kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HundredSphereRequestsOnAnEmptyPool)->Unit(benchmark::kMicrosecond);

void BM_HundredPlainSphereInstances(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    const auto sphere = SphereTemplate("Sphere");
    std::vector<Engine::SceneObject*> made;
    made.reserve(100);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            made.push_back(sphere->Instantiate(nullptr));
        }
        state.PauseTiming();
        for (Engine::SceneObject* object : made) {
            Engine::Destroy(object);
        }
        made.clear();
        Engine::Loop::StepFrames(1, kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HundredPlainSphereInstances)->Unit(benchmark::kMicrosecond);

struct FullBoard {
    std::vector<Engine::Transform*> pieces;
};

FullBoard boundBoard() {
    ChainEffectManager& chain = ChainEffectManager::Instance();
    chain.pickUpEffectPrefab =
        std::make_shared<const Engine::Template>("Flare", [](Engine::SceneObject& root) {
            auto* flare = root.AddComponent<EffectSkillPickUp>();
            flare->particleFlare1 =
                AddBurst(*Engine::SceneObject::Create("Flare1", root.GetTransform()), 1000.0f);
            flare->particleFlare2 =
                AddBurst(*Engine::SceneObject::Create("Flare2", root.GetTransform()), 1000.0f);
        });
    auto* level = Engine::SceneObject::Create("Level");
    chain.flareList.push_back({AddBurst(*Engine::SceneObject::Create("f1", level->GetTransform()), 1000.0f),
                               AddBurst(*Engine::SceneObject::Create("f2", level->GetTransform()), 1000.0f)});
    chain.Start();
    ExtraEffectManager& extra = ExtraEffectManager::Instance();
    const auto overlay = [](const char* name) {
        return std::make_shared<const Engine::Template>(name, [](Engine::SceneObject& root) {
            root.AddComponent<OneShotEffect>()->effects.push_back(AddBurst(root));
        });
    };
    extra.highPointEffectPrefab = overlay("HighPoint");
    extra.inducedExplodeEffectPrefab = overlay("Induced");
    extra.diffConnectedEffectPrefab = overlay("DiffConnected");
    extra.Init(7);
    FullBoard board;
    for (int i = 0; i < 65; ++i) {
        Engine::Transform* piece = Engine::SceneObject::Create("piece")->GetTransform();
        piece->SetPosition({static_cast<float>(i), 0, 0});
        board.pieces.push_back(piece);
        chain.Play(piece, 0);
        if (i < 32) {
            extra.PlayHighPoint(piece);
            extra.PlayInducedExplode(piece);
            extra.PlayDiffConnected(piece);
        }
    }
    return board;
}

void BM_FlaresAndOverlaysFollowTheirPieces(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    const FullBoard board = boundBoard();
    ChainEffectManager& chain = ChainEffectManager::Instance();
    ExtraEffectManager& extra = ExtraEffectManager::Instance();
    const TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        chain.UpdatePosition(FrameTime::Current().delta);
        extra.UpdatePosition();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["followers"] =
        static_cast<double>(chain.pickupSkillEffectList.size() + extra.highPointEffectList.size() * 3);
}
BENCHMARK(BM_FlaresAndOverlaysFollowTheirPieces)->Unit(benchmark::kMicrosecond);

// The same 65 + 96 world position writes onto the same effect objects, from a plain list.
void BM_BareFollowWrites(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    const FullBoard board = boundBoard();
    std::vector<std::pair<Engine::Transform*, Engine::Transform*>> writes;
    for (const auto& container : ChainEffectManager::Instance().pickupSkillEffectList) {
        writes.emplace_back(container.effect->GetTransform(), container.parent.Get());
    }
    ExtraEffectManager& extra = ExtraEffectManager::Instance();
    for (const auto* list :
         {&extra.highPointEffectList, &extra.inducedExplodeEffectList, &extra.diffConnectedEffectList}) {
        for (const auto& container : *list) {
            writes.emplace_back(container.effect->GetTransform(), container.parent.Get());
        }
    }
    for (auto _ : state) {
        for (const auto& [effect, piece] : writes) {
            effect->SetPosition(piece->Position());
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareFollowWrites)->Unit(benchmark::kMicrosecond);

// One frame of a busy play.
void BM_SteadyEffectFrame(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    EffectManager* effects = readyEffects();
    int frame = 0;
    const auto step = [&] {
        RequestBusyFrame(*effects, frame);
        Engine::Loop::StepFrames(1, kFrame);
        ++frame;
    };
    for (int warm = 0; warm < 120; ++warm) {
        step();
    }
    const TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        step();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_SteadyEffectFrame)->Unit(benchmark::kMicrosecond);

constexpr int kDrawnWidth = 750;
constexpr int kDrawnHeight = 1334;
constexpr int kDrawnFrames = 600;
constexpr int kPieces = 25;
// A piece's face picture and its scale: drawn at the picture's side over its pixels per unit, scaled.
constexpr int kFacePixels = 64;
constexpr float kPieceScale = 100.0f;
constexpr int kPieceSide =
    static_cast<int>(kFacePixels / Engine::Sprite::kDefaultPixelsPerUnit * kPieceScale);
// The quads the engine drew per frame on average, and the particles' mean side on the screen, which
// the plain SDL baseline draws in turn.
double drawnQuads = 0.0;
double particleSide = 0.0;

// The live particles, and the sum of their sides as drawn: the start size along the size curve, in the
// emitter's scale where it simulates in its own plane (one world unit is a pixel under the camera).
struct ParticleTally {
    size_t alive = 0;
    double sides = 0.0;

    void Add(const std::vector<Engine::ParticleEmitter*>& emitters) {
        for (const Engine::ParticleEmitter* emitter : emitters) {
            const bool local = emitter->Main().simulationSpace != Engine::ParticleSpace::World;
            const float scale = local ? emitter->GetTransform()->LossyScale().x : 1.0f;
            const Engine::SizeOverLifetimeModule& curve = emitter->SizeOverLifetime();
            for (const Engine::Particle& p : emitter->Particles()) {
                const float share = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
                sides += p.startSize * (curve.enabled ? curve.size.Evaluate(share) : 1.0f) * scale;
            }
            alive += emitter->ParticleCount();
        }
    }
};

void BM_BusyPlayDrawn(benchmark::State& state) {
    Engine::Session session;
    Engine::Loop::BindMainThread();
    Engine::Screen::SetSize(kDrawnWidth, kDrawnHeight);
    Engine::Loop::SetBackend(Engine::OffscreenBackend::Create());
    Engine::SceneObject* camera = Engine::SceneObject::Create("camera");
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->AddComponent<Engine::Camera>()->SetOrthographicSize(kDrawnHeight / 2.0f);
    const auto face = std::make_shared<Engine::Sprite>(
        std::make_shared<Engine::Texture>(kFacePixels, kFacePixels, Engine::Color32{240, 210, 170, 255}),
        Engine::Rect{0, 0, kFacePixels, kFacePixels});
    for (int i = 0; i < kPieces; ++i) {
        auto* piece = Engine::SceneObject::Create("piece")->AddComponent<Engine::WorldSprite>();
        piece->SetSprite(face);
        piece->GetTransform()->SetPosition({-240.0f + 120.0f * static_cast<float>(i % 5),
                                            -420.0f + 110.0f * static_cast<float>(i / 5), 0.0f});
        piece->GetTransform()->SetLocalScale({kPieceScale, kPieceScale, 1});
    }
    EffectManager* effects = readyEffects();
    int frame = 0;
    for (; frame < 120; ++frame) {
        RequestBusyFrame(*effects, frame);
        Engine::Loop::Step(kFrame);
    }
    // The play makes no object after Init, so these are all the emitters there will be.
    const std::vector<Engine::ParticleEmitter*> emitters =
        Engine::SceneObject::FindComponentsOfType<Engine::ParticleEmitter>(true);
    std::vector<double> micros;
    micros.reserve(kDrawnFrames);
    size_t frames = 0;
    ParticleTally particles;
    const TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        micros.push_back(BenchSupport::TimedMicros([&] {
            RequestBusyFrame(*effects, frame++);
            Engine::Loop::Step(kFrame);
        }));
        state.PauseTiming();
        particles.Add(emitters);
        ++frames;
        state.ResumeTiming();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    drawnQuads = static_cast<double>(particles.alive + kPieces * frames) /
                 static_cast<double>(std::max<size_t>(frames, 1));
    particleSide = particles.sides / static_cast<double>(std::max<size_t>(particles.alive, 1));
    state.counters["quads"] = drawnQuads;
    state.counters["particle_side"] = particleSide;
    BenchSupport::ReportFramePercentile(state, micros);
    Engine::Loop::SetBackend(nullptr);
}
BENCHMARK(BM_BusyPlayDrawn)->Iterations(kDrawnFrames)->Unit(benchmark::kMicrosecond);

// Baseline: as many quads, each a textured copy, cleared and drawn one by one: the pieces where the
// play's pieces stand and of their size, the particles spread over the screen at the mean side the play
// drew them.
void BM_RawSdlQuads(benchmark::State& state) {
    const int side = std::max(1, static_cast<int>(std::lround(particleSide)));
    BenchSupport::DrawRawSdlQuads(state, kDrawnWidth, kDrawnHeight, static_cast<int>(drawnQuads), [side](int i) {
        const bool piece = i < kPieces;
        const int w = piece ? kPieceSide : side;
        return SDL_Rect{piece ? kDrawnWidth / 2 - 240 + 120 * (i % 5) - w / 2 : (i * 37) % kDrawnWidth,
                        piece ? kDrawnHeight / 2 - 420 + 110 * (i / 5) - w / 2 : (i * 53) % kDrawnHeight, w, w};
    });
}
BENCHMARK(BM_RawSdlQuads)->Iterations(kDrawnFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
