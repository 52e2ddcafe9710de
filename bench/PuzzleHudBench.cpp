// The puzzle's heads-up display drawn at 750 x 1334 into memory by SDL's software renderer, the score,
// combo and coin counters counting up and the time, showtime and skill meters moving every frame, beside
// as many quads drawn with plain SDL calls on a software renderer of the same size, in the same run:
// - the steady frames, with their 99th-percentile frame time against the 60 fps budget and every heap
//   allocation of the program counted (a steady frame should make none);
// - the same play with a pause opened from the display's pause button and closed by its continue every
//   two seconds, the popup's frames included in the percentile; only the frames without a pause opening
//   or closing are counted for allocations, since the popup is made when it opens.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/backend/sdl/OffscreenBackend.h"
#include "engine/core/Session.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Graphic.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/hud/UIGameMainTemplate.h"
#include "puzzle/view/popup/PuzzlePopupTemplates.h"
#include "puzzle/view/popup/UIPopupPause.h"
#include "support/AllocationReport.h"
#include "support/FramePercentile.h"
#include "support/RawSdlQuads.h"
#include "support/TempDir.h"
#include "support/TestCatalogs.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace {

using Brevant::Scenes::Puzzle::UIGameMain;
using Brevant::Scenes::Puzzle::UIPopupPause;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr int kFrames = 600;
constexpr int kPauseEvery = 120;
constexpr const char* kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// How long the popup stays open before its continue is pressed.
constexpr int kPauseOpenFrames = 30;
// The quads the display drew per frame on average, which the plain SDL baseline draws in turn.
double drawnQuads = 0.0;

// The display of a play over an offscreen window, with the popup layer and the puzzle's popups.
class HudWindow {
public:
    HudWindow() {
        Engine::Loop::BindMainThread();
        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::Loop::SetBackend(Engine::OffscreenBackend::Create());
        Engine::Preferences::UseFolder(preferences_.Path());
        Engine::SceneObject* camera = Engine::SceneObject::Create("camera");
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->AddComponent<Engine::Camera>()->SetOrthographicSize(kHeight / 2.0f);
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        auto* assets = Engine::SceneObject::Create("PuzzlePopupAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = Brevant::Scenes::Puzzle::PuzzlePopupTemplates::DirectoryName;
        assets->Assets = Brevant::Scenes::Puzzle::PuzzlePopupTemplates::Make();
        auto& tutorial = Brevant::Core::Manager::DataManager::Instance().Tutorial();
        tutorial.IsTutorialEnd = true;
        tutorial.IsTutorialStageEnd = true;
        hud = Brevant::Scenes::Puzzle::UIGameMainTemplate::Make()->Instantiate()->GetComponent<UIGameMain>();
        hud->Init(Brevant::Define::GameDefine::StageType::Normal);
        hud->PuzzlePauseFunc = [](bool) {};
        hud->openPausePopup = [](const Brevant::Scenes::Puzzle::MissionItemBase* mission, UIGameMain::GameMode mode,
                                 UIGameMain::Action onContinue, UIGameMain::Action onStop) {
            return UIPopupPause::Create(mission, mode, std::move(onContinue), std::move(onStop)) != nullptr;
        };
        hud->SetGameModeType(UIGameMain::GameMode::ScoreAttack);
        // The texts are set in a real font when the machine has one, so that their layout is measured.
        if (std::filesystem::exists(kFontPath)) {
            const auto font = Engine::Font::Open(kFontPath);
            for (auto* text : hud->GetSceneObject()->GetComponentsInChildren<Engine::TextWidget>(true)) {
                Engine::TextStyle style = text->Style();
                style.font = font;
                text->SetStyle(style);
            }
        }
    }
    ~HudWindow() { Engine::Loop::SetBackend(nullptr); }
    HudWindow(const HudWindow&) = delete;
    HudWindow& operator=(const HudWindow&) = delete;

    // What a play hands the display in one frame, and the frame.
    void Step() {
        ++frame_;
        score_ += 137;
        hud->UpdateScoreCounter(score_, 3);
        hud->UpdateComboCounter(frame_ / 10);
        hud->UpdateCoinCounter(frame_ / 20);
        const float cycle = static_cast<float>(frame_ % 600) / 600.0f;
        hud->UpdateTimerValue(1.0f - cycle, 60.0f);
        hud->UpdateFeverMeater(cycle, false);
        hud->UpdateSkillMeater(cycle * 100.0f, 100);
        Engine::Loop::Step(kFrame);
    }

    // The graphics the display and its popups draw now.
    static size_t Quads() {
        size_t shown = 0;
        for (const Engine::Graphic* graphic : Engine::SceneObject::FindComponentsOfType<Engine::Graphic>()) {
            shown += graphic->GetSceneObject()->ActiveInHierarchy() && graphic->Enabled() ? 1 : 0;
        }
        return shown;
    }

    UIGameMain* hud = nullptr;

private:
    Engine::Session session_;
    TestSupport::TempDir preferences_{"brevant-hud-bench"};
    TestSupport::ScopedTestCatalogs catalogs_{BREVANT_CONTENT_DIR "/streaming/locales"};
    int frame_ = 0;
    uint64_t score_ = 0;
};

void BM_HudCountingDrawn(benchmark::State& state) {
    HudWindow window;
    for (int warm = 0; warm < 120; ++warm) {
        window.Step();
    }
    // The steady display draws the same parts every frame.
    drawnQuads = static_cast<double>(HudWindow::Quads());
    std::vector<double> micros;
    micros.reserve(kFrames);
    const TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        micros.push_back(BenchSupport::TimedMicros([&] { window.Step(); }));
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["quads"] = drawnQuads;
    BenchSupport::ReportFramePercentile(state, micros);
}
BENCHMARK(BM_HudCountingDrawn)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_HudCountingWithPausesDrawn(benchmark::State& state) {
    HudWindow window;
    for (int warm = 0; warm < 120; ++warm) {
        window.Step();
    }
    std::vector<double> micros;
    micros.reserve(kFrames);
    double slowest = 0.0;
    size_t steadyAllocations = 0;
    size_t steadyFrames = 0;
    int pauses = 0;
    int frame = 0;
    int openedAt = -1;
    for (auto _ : state) {
        // A frame is steady unless the pause opens, stands open or closes in it.
        const bool steady = !UIPopupPause::IsOpened() && !UIPopupPause::Current() && frame % kPauseEvery != 0;
        const TestSupport::AllocationMeter meter;
        micros.push_back(BenchSupport::TimedMicros([&] {
            if (frame % kPauseEvery == 0 && !UIPopupPause::IsOpened()) {
                static_cast<Brevant::UI::UIButton*>(window.hud->_pauseBtn.Get())->Press();
            }
            if (UIPopupPause::IsOpened() && Engine::Time::TimeScale() == 0.0f && openedAt < 0) {
                openedAt = frame;
            }
            if (openedAt >= 0 && frame - openedAt == kPauseOpenFrames && UIPopupPause::Current()) {
                UIPopupPause::Current()->Frame()->ButtonYes().Press();
                openedAt = -1;
                ++pauses;
            }
            window.Step();
        }));
        slowest = std::max(slowest, micros.back());
        if (steady) {
            steadyAllocations += meter.Allocations();
            ++steadyFrames;
        }
        ++frame;
    }
    state.counters["allocs_per_steady_frame"] =
        static_cast<double>(steadyAllocations) / static_cast<double>(std::max<size_t>(steadyFrames, 1));
    state.counters["pauses"] = pauses;
    state.counters["max_us"] = slowest;
    BenchSupport::ReportFramePercentile(state, micros);
}
BENCHMARK(BM_HudCountingWithPausesDrawn)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Baseline: as many quads, each a textured copy, cleared and drawn one by one.
void BM_RawSdlQuads(benchmark::State& state) {
    BenchSupport::DrawRawSdlQuads(state, kWidth, kHeight, static_cast<int>(drawnQuads), [](int i) {
        return SDL_Rect{(i * 37) % kWidth, (i * 53) % kHeight, 120, 60};
    });
}
BENCHMARK(BM_RawSdlQuads)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
