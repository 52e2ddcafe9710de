// Whole frames of the engine's loop (headless backend) over 1,000 and 10,000 objects, a tenth of which
// have a per-frame step, beside a plain loop that calls the same steps over a vector of those components.
// Every heap allocation of the program is counted, and a steady frame should make none.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/AllocationReport.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The pieces with a per-frame step. Their step is public here so that the plain loop calls the very same
// virtual function the engine does; two kinds, as in a game, so that neither loop can guess the callee.
class Stepped : public Engine::Component {
public:
    void OnUpdate() override = 0;
};

class Mover : public Stepped {
public:
    void OnUpdate() override { position_ += speed_ * Engine::Time::DeltaTime(); }

private:
    float position_ = 0.0f;
    float speed_ = 1.0f;
};

class Spinner : public Stepped {
public:
    void OnUpdate() override {
        angle_ += rate_ * Engine::Time::DeltaTime();
        if (angle_ >= 360.0f) {
            angle_ -= 360.0f;
        }
    }

private:
    float angle_ = 0.0f;
    float rate_ = 90.0f;
};

// What most objects carry: state that others read, and no step.
class Marker : public Engine::Component {
public:
    int value = 0;
};

// A world of `count` objects in the current session, each with a Marker; every tenth also has a Mover or
// a Spinner. A few frames run so that everything has started.
std::vector<Stepped*> buildWorld(int count) {
    Engine::Loop::BindMainThread();
    std::vector<Stepped*> stepped;
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* object = Engine::SceneObject::Create("piece");
        object->AddComponent<Marker>();
        if (i % 20 == 0) {
            stepped.push_back(object->AddComponent<Mover>());
        } else if (i % 20 == 10) {
            stepped.push_back(object->AddComponent<Spinner>());
        }
    }
    Engine::Loop::StepFrames(3, kFrame);
    return stepped;
}

void BM_EngineLoop(benchmark::State& state) {
    Engine::Session session;
    buildWorld(static_cast<int>(state.range(0)));
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_EngineLoop)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kNanosecond);

// Baseline: the same components' steps called from a plain vector.
void BM_PlainLoop(benchmark::State& state) {
    Engine::Session session;
    std::vector<Stepped*> stepped = buildWorld(static_cast<int>(state.range(0)));
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        for (Stepped* piece : stepped) {
            piece->OnUpdate();
        }
        benchmark::ClobberMemory();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_PlainLoop)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
