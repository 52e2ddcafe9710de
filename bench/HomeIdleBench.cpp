// One idle frame of Home, its visit's data applied and its start-up popups through, beside one frame of
// an empty scene in the same run: the same session, managers and popup layer, the scene switched to one
// that makes a single object. A steady frame of either should make no heap allocation. Home is reached as
// its scene tests reach it, over the local server.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/home/HomeSceneFixture.h"
#include "support/AllocationReport.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Transitions = Brevant::Core::Manager::ScreenTransitionManager;
using Level = Brevant::Core::Scene::SceneSwitch::SceneLevel;

// The scene tests' Home, set up once for the program; the empty scene stands at a level Home does not
// switch to by itself.
class HomeRun : public HomeTests::HomeSceneFixture {
public:
    HomeRun() {
        SetUp();
        // A device's screen has its size; without one each read would look the size up in the settings.
        Engine::Screen::SetSize(1080, 1920);
        Engine::SceneManager::Register("SceneChara", [] { Engine::SceneObject::Create("EmptyScene"); });
    }
    void TestBody() override {}

    void ToHome() {
        if (Engine::SceneObject::FindComponentOfType<Brevant::Scenes::Home::SceneHomeController>()) {
            return;
        }
        Brevant::Scenes::Home::SceneHomeController* home = visitedHome();
        until([home] { return home && home->IsChainEnded(); });
        settle();
    }
    void ToEmptyScene() {
        Transitions::SwitchStart(Level::Chara, 0);
        until([] { return Engine::SceneObject::Find("EmptyScene") && !Transitions::IsSwitching(); });
        settle();
    }

private:
    // The curtain's animation and the switch's last steps end well within a second.
    static void settle() { Engine::Loop::StepFrames(120, kFrame); }
};

HomeRun& run() {
    static HomeRun* home = new HomeRun();
    return *home;
}

void BM_HomeIdleFrame(benchmark::State& state) {
    run().ToHome();
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_HomeIdleFrame)->Unit(benchmark::kMicrosecond);

// Baseline: the same run's frame with an empty scene in place of Home.
void BM_EmptySceneFrame(benchmark::State& state) {
    run().ToEmptyScene();
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
