// One idle frame of Home, its visit's data applied and its start-up popups through, beside one frame of
// an empty scene in the same run: the same session, managers and popup layer, the scene switched to one
// that makes a single object. A steady frame of either should make no heap allocation. Home is reached as
// its scene tests reach it, over the local server.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/home/HomeSceneFixture.h"
#include "scenes/home/PageMainSceneHomeBannerView.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "scenes/home/PageMainSceneHomeView.h"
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

// The page's own per-frame work once Home is up: the three experience bars' fill step and the banner
// carousel's advance timer, the bars given a fill that never ends and the carousel a time span never
// reached, so that every iteration does the same work. The baseline is a plain loop doing the same
// arithmetic on precomputed numbers.
struct PageFrame {
    Brevant::Scenes::Home::PageMainSceneHomeView* view = nullptr;
    Brevant::Scenes::Home::PageMainSceneHomeBannerView* carousel = nullptr;
};

PageFrame pageFrame() {
    run().ToHome();
    auto* home = Engine::SceneObject::FindComponentOfType<Brevant::Scenes::Home::SceneHomeController>();
    PageFrame frame{home->pageController->view.Get(), home->pageController->view->bannerView.Get()};
    auto timing = std::make_shared<Brevant::Scenes::Home::PageHomeViewAnimData>(*frame.view->viewAnimData);
    timing->viewAnimDataSlider.Duration = 1e9f;
    frame.view->viewAnimData = std::move(timing);
    frame.view->SetUIChara({{1, 2, 3}, {0.5f, 0.25f, 0.75f}, {"1/2", "1/4", "3/4"}, {10, 20, 30}, 1, 0, {0, 0, 0}});
    frame.carousel->fBannerChangeTimeSpan = 1e9f;
    return frame;
}

void BM_HomePageBarsAndBannerTimer(benchmark::State& state) {
    const PageFrame frame = pageFrame();
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        frame.view->tweenValueToViewAnimSlider();
        frame.carousel->UpdateBanner();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["bar0"] = frame.view->sliderMemberScore[0]->Value();
}
BENCHMARK(BM_HomePageBarsAndBannerTimer);

// Baseline: the same three steps and two timers on plain numbers.
void BM_PlainBarsAndTimer(benchmark::State& state) {
    float bars[3] = {0.0f, 0.0f, 0.0f};
    const float steps[3] = {0.5f / 6e10f, 0.25f / 6e10f, 0.75f / 6e10f};
    float barTimer = 0.0f;
    float bannerTimer = 0.0f;
    const float frame = kFrame;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            bars[i] = std::clamp(bars[i] + steps[i], 0.0f, 1.0f);
        }
        barTimer += frame;
        bannerTimer += frame;
        benchmark::DoNotOptimize(bars);
        benchmark::DoNotOptimize(barTimer < 1e9f);
        benchmark::DoNotOptimize(bannerTimer > 1e9f);
    }
}
BENCHMARK(BM_PlainBarsAndTimer);

}  // namespace

BENCHMARK_MAIN();
