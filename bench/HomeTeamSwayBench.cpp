// Home's team in its frames: the three covers of the team view swaying and the face clocks counting
// (engine loop, headless backend), beside a bare component in the same loop that turns the same three
// covers and holders by yaws worked out beforehand. Every heap allocation of the program is counted; a
// steady frame of either should make none.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/home/PageMainSceneHome3DCharaView.h"
#include "support/AllocationReport.h"

namespace {

using Brevant::Scenes::Home::PageMainSceneHome3DCharaView;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPrecomputed = 600;

// The baseline: each frame sets the three covers' and holders' angles from a table of yaws.
class BareSway : public Engine::Component {
public:
    std::array<Engine::Transform*, 3> covers{};
    std::array<Engine::Transform*, 3> holders{};
    std::vector<float> yaws;
    std::size_t frame = 0;

protected:
    void OnUpdate() override {
        for (std::size_t slot = 0; slot < covers.size(); ++slot) {
            covers[slot]->SetLocalEulerAngles({0.0f, yaws[(frame + slot * 7) % yaws.size()], 0.0f});
            holders[slot]->SetLocalEulerAngles({0.0f, holders[slot]->LocalEulerAngles().y, 0.0f});
            holders[slot]->SetLocalPosition({0.0f, 0.0f, holders[slot]->LocalPosition().z});
        }
        ++frame;
    }
};

PageMainSceneHome3DCharaView* swayingTeam() {
    Engine::SceneObject* page = Engine::SceneObject::Create("Page_Main");
    PageMainSceneHome3DCharaView* view = PageMainSceneHome3DCharaView::Build(*page);
    view->fRotationMax = 10.0f;
    view->fCircleSpeedMin = 0.5f;
    view->fCircleSpeedMax = 1.5f;
    view->SeedFaceDraws(5);
    // No members: the covers sway without models, as they do between two loads.
    view->SetUIChara({});
    return view;
}

void BM_HomeTeamSwayFrame(benchmark::State& state) {
    Engine::Session session;
    Engine::Loop::BindMainThread();
    PageMainSceneHome3DCharaView* view = swayingTeam();
    Engine::Loop::StepFrames(3, kFrame);
    if (!view->IsCircle()) {
        state.SkipWithError("the team view did not start swaying");
        return;
    }
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_HomeTeamSwayFrame)->Unit(benchmark::kMicrosecond);

void BM_BareSwayFrame(benchmark::State& state) {
    Engine::Session session;
    Engine::Loop::BindMainThread();
    PageMainSceneHome3DCharaView* view = swayingTeam();
    auto* bare = Engine::SceneObject::Create("bare")->AddComponent<BareSway>();
    for (std::size_t slot = 0; slot < bare->covers.size(); ++slot) {
        bare->covers[slot] = view->transListCharaCover[slot].Get();
        bare->holders[slot] = view->transListChara[slot].Get();
    }
    // The view stops, so that only the bare turns run.
    Engine::Destroy(view);
    float yaw = 0.0f;
    float step = 1.0f;
    for (int i = 0; i < kPrecomputed; ++i) {
        yaw += step;
        if (yaw > 10.0f || yaw < -10.0f) {
            step = -step;
        }
        bare->yaws.push_back(yaw < 0.0f ? yaw + 360.0f : yaw);
    }
    Engine::Loop::StepFrames(3, kFrame);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_BareSwayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
