// The puzzle's effect pools beside the bare work they stand for, in the same run:
// - 45 explosion requests in one frame (nine of each of the five kinds) played out over the nine
//   frames the effect player needs, beside the same nine frames stepped with no request;
// - 100 light-sphere requests on an empty pool, each of which makes a sphere, beside 100 plain
//   instantiations of the same template;
// - the 65 flares and 3 x 32 overlays of a full board following their pieces, beside a bare loop of
//   the same position writes;
// - a steady frame of play (explosions, coins, spheres and pop-ups from the pools).
// Every operator new of the program is counted: a steady frame should make none.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/loop/Loop.h"
#include "puzzle/view/ChainEffectManager.h"
#include "puzzle/view/ExtraEffectManager.h"
#include "puzzle/view/effects/EffectSkillPickUp.h"
#include "puzzle/view/effects/EffectTemplates.h"
#include "puzzle/view/effects/OneShotEffect.h"
#include "support/AllocationReport.h"
#include "support/HeadlessRun.h"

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
    const E_Effect kinds[] = {E_Effect::eExplosion_Normal, E_Effect::eExplosion_Normal2, E_Effect::eExplosion_Normal3,
                              E_Effect::eExplosion_Normal4, E_Effect::eExplosion_Normal5};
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
    chain.pickUpEffectPrefab = std::make_shared<const Engine::Template>("Flare", [](Engine::SceneObject& root) {
        auto* flare = root.AddComponent<EffectSkillPickUp>();
        flare->particleFlare1 = AddBurst(*Engine::SceneObject::Create("Flare1", root.GetTransform()), 1000.0f);
        flare->particleFlare2 = AddBurst(*Engine::SceneObject::Create("Flare2", root.GetTransform()), 1000.0f);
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
        chain.UpdatePosition();
        extra.UpdatePosition();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["followers"] = static_cast<double>(chain.pickupSkillEffectList.size() +
                                                      extra.highPointEffectList.size() * 3);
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
    for (const auto* list : {&extra.highPointEffectList, &extra.inducedExplodeEffectList, &extra.diffConnectedEffectList}) {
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

}  // namespace

BENCHMARK_MAIN();
