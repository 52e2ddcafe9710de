// The UI's gates, each beside a bare loop over as many flags in the same run:
// - one hit test of the touch gate with 10, 50 and 200 registered checkers, each bound to a context;
// - one back-key press among 100 escape buttons, each on a root canvas of its own, which walks them all,
//   compares their canvases and presses the front one (the click it starts is undone outside the timing,
//   and a frame is stepped so that the tweens' pool lets go of the ended release).
// Neither should make a heap allocation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "support/AllocationReport.h"
#include "support/HeadlessRun.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/UIButton.h"

namespace {

using Brevant::UI::UIButton;
using Brevant::UI::UITouchCheck;

using Run = BenchSupport::HeadlessRun;

// As many flags as checkers, all set, in one array: what the gate's answer is at its least.
void BM_FlagLoop(benchmark::State& state) {
    std::vector<char> flags(static_cast<size_t>(state.range(0)), 1);
    for (auto _ : state) {
        bool all = true;
        for (char flag : flags) {
            all = all && flag != 0;
        }
        benchmark::DoNotOptimize(all);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FlagLoop)->Arg(10)->Arg(50)->Arg(100)->Arg(200);

void BM_TouchGateHitTest(benchmark::State& state) {
    Run run;
    std::vector<std::unique_ptr<UITouchCheck::Context>> contexts;
    UITouchCheck* asked = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        auto* checker = Engine::SceneObject::Create("Region")->AddComponent<UITouchCheck>();
        contexts.push_back(std::make_unique<UITouchCheck::Context>());
        contexts.back()->Entry(*checker);
        asked = checker;
    }
    Engine::Loop::StepFrames(1, 1.0f / 60.0f);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(asked->IsRaycastLocationValid());
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_TouchGateHitTest)->Arg(10)->Arg(50)->Arg(200);

void BM_BackKeyPress(benchmark::State& state) {
    Run run;
    std::vector<UIButton*> buttons;
    for (int i = 0; i < 100; ++i) {
        auto* canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(i % 7);
        auto* button =
            Engine::SceneObject::Create("Button", canvas->GetTransform())->AddComponent<UIButton>();
        button->SetEscapeFlag(true);
        buttons.push_back(button);
    }
    Engine::Loop::StepFrames(1, 1.0f / 60.0f);
    auto undoClick = [&buttons] {
        for (UIButton* button : buttons) {
            if (button->isAnim) {
                Engine::Tweens::Stop(button->GetSceneObject());
                button->isAnim = false;
            }
        }
        UIButton::eventState().receivers.clear();
        // The tweens' pool lets go of ended tweens in its frame step.
        Engine::Loop::Step(1.0f / 60.0f);
    };
    // The first press grows the lists that every later one reuses.
    UIButton::InvokeBackkey();
    undoClick();
    TestSupport::AllocationMeter meter;
    // Timed by hand around the press alone: pausing the library's clock costs more than a press.
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(UIButton::InvokeBackkey());
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        undoClick();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_BackKeyPress)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
