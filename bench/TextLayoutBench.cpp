// A screen of 200 labels, Latin and Japanese, some with rich text tags: each laid out anew every frame,
// beside the same labels kept by TextLabel, which lay out again only when changed. The cached frame should
// cost at most a tenth of the uncached one. Laying out again into a layout's own storage is measured
// beside making each layout afresh, and every heap allocation of the program is counted: once the texts
// have been set, a frame that lays out again should make none.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/text/Font.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextLayoutScratch.h"
#include "support/AllocationReport.h"
#include "support/LabelTexts.h"

namespace {

constexpr int kLabels = 200;
constexpr float kWidth = 240.0f;
constexpr float kHeight = 80.0f;

struct Screen {
    Engine::Session session;
    std::shared_ptr<Engine::Font> font;
    std::vector<std::string> texts;
    std::vector<std::string> changedTexts;  // each text with a mark, which a changing label alternates to
    std::vector<Engine::TextLabel> labels;

    Screen() : font(Engine::Font::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
        font->SetFallback(Engine::Font::OpenCjk());
        Engine::TextStyle style;
        style.font = font;
        style.size = 20;
        style.alignment = Engine::TextAlignment::MiddleCenter;
        labels.resize(kLabels);
        for (int i = 0; i < kLabels; ++i) {
            texts.push_back(BenchSupport::LabelText(i));
            changedTexts.push_back(texts.back() + "!");
            labels[i].SetStyle(style);
            labels[i].SetText(texts.back());
            labels[i].SetBox(kWidth, kHeight);
            // Warms the fonts' glyph caches, so that both figures measure layout and not first loads.
            labels[i].Layout();
        }
    }
};

void BM_TextLayoutEveryFrame(benchmark::State& state) {
    Screen screen;
    const TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            benchmark::DoNotOptimize(
                Engine::TextLayout::Make(screen.texts[i], screen.labels[i].Style(), kWidth, kHeight));
        }
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_TextLayoutEveryFrame)->Unit(benchmark::kMicrosecond);

// The same layouts set again every frame, each into its own storage, with one scratch for all.
void BM_TextLayoutRemadeEveryFrame(benchmark::State& state) {
    Screen screen;
    std::vector<Engine::TextLayout> layouts(kLabels);
    Engine::TextLayoutScratch scratch;
    auto remakeAll = [&] {
        for (int i = 0; i < kLabels; ++i) {
            layouts[i].Remake(screen.texts[i], screen.labels[i].Style(), kWidth, kHeight, scratch);
        }
    };
    remakeAll();
    const TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        remakeAll();
        benchmark::DoNotOptimize(layouts.data());
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_TextLayoutRemadeEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_TextLabelsCached(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        for (Engine::TextLabel& label : screen.labels) {
            benchmark::DoNotOptimize(label.Layout());
        }
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_TextLabelsCached)->Unit(benchmark::kMicrosecond);

// Each frame one label in ten changes its text and is laid out again, as a score or a timer does.
void BM_TextLabelsTenthChanged(benchmark::State& state) {
    Screen screen;
    int frame = 0;
    auto step = [&] {
        for (int i = 0; i < kLabels; ++i) {
            if (i % 10 == 0) {
                screen.labels[i].SetText(frame % 2 == 0 ? screen.changedTexts[i] : screen.texts[i]);
            }
            benchmark::DoNotOptimize(screen.labels[i].Layout());
        }
        ++frame;
    };
    // The longer texts once, so that the counted frames relayout texts the labels have held.
    step();
    const TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        step();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_TextLabelsTenthChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
