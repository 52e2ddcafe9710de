// The UI toolkit's hot paths, each beside a baseline in the same run:
// - a layout pass over 330 grouped rectangles (a column of 30 rows of 10 cells) after one cell's
//   preferred width changed, beside a bare loop that places the same rectangles from numbers worked out
//   beforehand, through the same placing call the layout uses;
// - a frame with no change, which does no layout work;
// - a touch tested through 200 graphics, beside a flat loop of rectangle tests over their screen
//   rectangles, and the same touch in a new placement epoch, where each graphic's map is worked out again
//   (what the first touch of a frame costs);
// - whole frames of a screen of buttons, text and scroll content with a finger held still, headless and
//   drawn, which should make no heap allocation.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/OffscreenBackend.h"
#include "engine/core/Session.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/layout/ColumnLayout.h"
#include "engine/layout/LayoutPass.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/FramePlacement.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "support/AllocationReport.h"
#include "support/HeadlessRun.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRows = 30;
constexpr int kCells = 10;

using Run = BenchSupport::HeadlessRun;

Engine::Canvas* addCanvas() {
    return Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
}

struct Grid {
    Engine::LayoutSizes* changing = nullptr;
    std::vector<Engine::LayoutRect*> rects;
};

Grid buildGrid() {
    Grid grid;
    Engine::LayoutRect* column =
        Engine::LayoutRect::Ensure(Engine::SceneObject::Create("Column", addCanvas()->GetTransform()));
    column->SetSize(1000, 1800);
    column->GetSceneObject()->AddComponent<Engine::ColumnLayout>()->SetSpacing(2);
    for (int r = 0; r < kRows; ++r) {
        Engine::LayoutRect* row =
            Engine::LayoutRect::Ensure(Engine::SceneObject::Create("Row", column->GetTransform()));
        row->GetSceneObject()->AddComponent<Engine::RowLayout>()->SetSpacing(4);
        grid.rects.push_back(row);
        for (int c = 0; c < kCells; ++c) {
            auto* sizes =
                Engine::SceneObject::Create("Cell", row->GetTransform())->AddComponent<Engine::LayoutSizes>();
            sizes->SetPreferredSize(40.0f + static_cast<float>(c), 50.0f);
            sizes->SetFlexible(c % 3 == 0 ? 1.0f : -1.0f, -1.0f);
            grid.rects.push_back(sizes->GetTransform()->GetLayoutRect());
            if (r == kRows / 2 && c == 0) {
                grid.changing = sizes;
            }
        }
    }
    Engine::Loop::StepFrames(3, kFrame);
    return grid;
}

void BM_LayoutPassAfterOneChange(benchmark::State& state) {
    Run run;
    Grid grid = buildGrid();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        grid.changing->SetPreferredSize(wide ? 70.0f : 40.0f, 50.0f);
        Engine::LayoutPass::Run();
    }
    state.counters["rects"] = static_cast<double>(grid.rects.size());
}
BENCHMARK(BM_LayoutPassAfterOneChange)->Unit(benchmark::kMicrosecond);

// Where each rectangle lies along each axis from its parent's left and top edges, read after a layout.
struct Placing {
    Engine::LayoutRect* rect;
    float inset[2];
    float size[2];
};

std::vector<Placing> readPlacings(const Grid& grid) {
    std::vector<Placing> placings;
    for (Engine::LayoutRect* rect : grid.rects) {
        Engine::Rect parent = rect->ParentRect()->LocalRect();
        Engine::Rect own = rect->LocalRect();
        Engine::Vec3 p = rect->GetTransform()->LocalPosition();
        placings.push_back(
            {rect, {p.x + own.x - parent.x, parent.YMax() - (p.y + own.YMax())}, {own.width, own.height}});
    }
    return placings;
}

// Baseline: the two layouts the benchmark above alternates between, placed from the numbers alone.
void BM_PlacePrecomputed(benchmark::State& state) {
    Run run;
    Grid grid = buildGrid();
    std::vector<Placing> narrow = readPlacings(grid);
    grid.changing->SetPreferredSize(70.0f, 50.0f);
    Engine::LayoutPass::Run();
    std::vector<Placing> wideLayout = readPlacings(grid);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        for (const Placing& p : wide ? wideLayout : narrow) {
            p.rect->DriveAlong(0, p.inset[0], p.size[0]);
            p.rect->DriveAlong(1, p.inset[1], p.size[1]);
        }
        benchmark::ClobberMemory();
    }
    state.counters["rects"] = static_cast<double>(grid.rects.size());
}
BENCHMARK(BM_PlacePrecomputed)->Unit(benchmark::kMicrosecond);

void BM_LayoutPassWithoutChanges(benchmark::State& state) {
    Run run;
    buildGrid();
    for (auto _ : state) {
        Engine::LayoutPass::Run();
    }
}
BENCHMARK(BM_LayoutPassWithoutChanges)->Unit(benchmark::kNanosecond);

constexpr int kGraphics = 200;

// An image on the canvas covering `cell`, in pixels from the screen's lower left.
Engine::ImageWidget* addImageAt(Engine::Canvas* canvas, const Engine::Rect& cell, const char* name) {
    auto* image =
        Engine::SceneObject::Create(name, canvas->GetTransform())->AddComponent<Engine::ImageWidget>();
    Engine::LayoutRect* rect = image->GetTransform()->GetLayoutRect();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(cell.Size());
    rect->SetAnchoredPosition(cell.Min());
    return image;
}

Engine::Rect cellOf(int i) {
    return {20.0f + static_cast<float>(i % 10) * 100.0f, 40.0f + static_cast<float>(i / 10) * 90.0f, 80.0f,
            70.0f};
}

void buildGraphics() {
    Engine::Canvas* canvas = addCanvas();
    canvas->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
    for (int i = 0; i < kGraphics; ++i) {
        addImageAt(canvas, cellOf(i), "Image");
    }
    Engine::Loop::StepFrames(3, kFrame);
}

const Engine::Vec2 kTouch{555.0f, 1000.0f};

void BM_TouchThroughGraphics(benchmark::State& state) {
    Run run;
    buildGraphics();
    std::vector<Engine::PointerHit> hits;
    for (auto _ : state) {
        Engine::CanvasHitTest::RaycastAll(kTouch, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_TouchThroughGraphics)->Unit(benchmark::kNanosecond);

void BM_FirstTouchOfAnEpoch(benchmark::State& state) {
    Run run;
    buildGraphics();
    std::vector<Engine::PointerHit> hits;
    for (auto _ : state) {
        Engine::FramePlacement::BeginEpoch();
        Engine::CanvasHitTest::RaycastAll(kTouch, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_FirstTouchOfAnEpoch)->Unit(benchmark::kNanosecond);

// Baseline: the same rectangles in screen pixels, tested one by one.
void BM_FlatRectTests(benchmark::State& state) {
    std::vector<Engine::Rect> rects;
    for (int i = 0; i < kGraphics; ++i) {
        rects.push_back(cellOf(i));
    }
    std::vector<const Engine::Rect*> hits;
    hits.reserve(rects.size());
    for (auto _ : state) {
        hits.clear();
        for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
            if (it->Contains(kTouch)) {
                hits.push_back(&*it);
            }
        }
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_FlatRectTests)->Unit(benchmark::kNanosecond);

// A screen of 40 buttons with labels and a scrolling list of 60 images, a finger resting on a button:
// headless (0) and drawn into memory with SDL's software renderer (1).
void BM_SteadyUiFrame(benchmark::State& state) {
    Run run;
    if (state.range(0) == 1) {
        Engine::Loop::SetBackend(Engine::OffscreenBackend::Create());
    }
    Engine::Canvas* canvas = addCanvas();
    canvas->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
    for (int i = 0; i < 40; ++i) {
        Engine::ImageWidget* image = addImageAt(canvas, cellOf(i), "Button");
        image->GetSceneObject()->AddComponent<Engine::ButtonWidget>();
        Engine::SceneObject::Create("Label", image->GetTransform())
            ->AddComponent<Engine::TextWidget>()
            ->SetText("OK");
    }
    auto* view =
        Engine::SceneObject::Create("View", canvas->GetTransform())->AddComponent<Engine::ImageWidget>();
    view->GetTransform()->GetLayoutRect()->SetSizeDelta({600, 600});
    auto* area = view->GetSceneObject()->AddComponent<Engine::ScrollArea>();
    Engine::LayoutRect* content =
        Engine::LayoutRect::Ensure(Engine::SceneObject::Create("Content", view->GetTransform()));
    content->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    content->SetSizeDelta({600, 3000});
    for (int i = 0; i < 60; ++i) {
        Engine::SceneObject::Create("Item", content->GetTransform())->AddComponent<Engine::ImageWidget>();
    }
    area->SetContent(content);
    Engine::Rect pressed = cellOf(3);
    Engine::Input::InjectTouchDown(1, pressed.Center().x, pressed.Center().y);
    Engine::Loop::StepFrames(5, kFrame);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    Engine::Input::InjectTouchUp(1, pressed.Center().x, pressed.Center().y);
    Engine::Loop::StepFrames(2, kFrame);
    Engine::Loop::SetBackend(nullptr);
}
BENCHMARK(BM_SteadyUiFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
