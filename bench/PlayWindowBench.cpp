// One 60 s play of the puzzle in a real window, 3,600 frames at 60 frames per second, beside the same
// window's frames with an empty scene, in the same run. Two plays: the game's own puzzle scene, opened
// as the pre-game opens it, with its display, effects, stage background and sounds, tapped on its first
// grouped piece every half second; and the play's model bound to a board of 45 drawn pieces in a walled
// field, a tap every half second and a fan press every two seconds, as the scene drives a play. Each
// frame is stepped, drawn by the software renderer and presented on an X server of the bench's own
// (Xvfb). Reported: the median and 99th percentile of the single frames' wall times against the 16.7 ms
// of a frame at 60 fps, and the peak of heap bytes held at once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/AllocationReport.h"
#include "support/BenchBoard.h"
#include "support/ScriptedPlay.h"
#include "support/WindowFrames.h"
#include "assets/loaders/PackageFixture.h"
#include "scenes/puzzle/PuzzleSceneFixture.h"

namespace {

using BenchSupport::FrameTimes;
using BenchSupport::kFrame;
using BenchSupport::WindowFrames;

constexpr int kPlayFrames = BenchSupport::ScriptedPlay::kSixtySeconds;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The field's walls stand 1,000 units apart and the spawn band reaches 1,000 units above the floor.
constexpr float kWorldHeight = 1900.0f;

// A round piece 105 units across, as wide as its body.
std::shared_ptr<Engine::Sprite> pieceLook() {
    constexpr int kSize = 105;
    std::vector<Engine::Color32> pixels(static_cast<std::size_t>(kSize * kSize));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int dx = x - kSize / 2;
            const int dy = y - kSize / 2;
            const bool inside = dx * dx + dy * dy <= (kSize / 2) * (kSize / 2);
            pixels[static_cast<std::size_t>(y * kSize + x)] = inside ? Engine::Color32{240, 180, 60, 255}
                                                                     : Engine::Color32{0, 0, 0, 0};
        }
    }
    auto texture = std::make_shared<Engine::Texture>(kSize, kSize, std::move(pixels));
    return std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, kSize, kSize}, Engine::Vec2{0.5f, 0.5f}, 1.0f);
}

void BM_SixtySecondPlayInAWindow(benchmark::State& state) {
    WindowFrames window(state, kWidth, kHeight, kWorldHeight);
    if (!window.Open()) {
        return;
    }
    TestSupport::AllocationMeter meter;
    FrameTimes times(kPlayFrames);
    uint64_t score = 0;
    for (auto _ : state) {
        auto& board = BenchSupport::benchBoard(45, true, pieceLook());
        {
            BenchSupport::ScriptedPlay play(board);
            for (int frame = 0; frame < kPlayFrames; ++frame) {
                const auto start = FrameTimes::Clock::now();
                play.Frame(frame);
                times.Add(start);
            }
            score = play.Score();
            benchmark::DoNotOptimize(score);
        }
        Engine::Destroy(board.GetSceneObject());
        Engine::Loop::StepFrames(1, kFrame);
    }
    times.Report(state);
    state.counters["score"] = static_cast<double>(score);
    state.counters["peak_bytes"] = static_cast<double>(meter.PeakBytes());
}
BENCHMARK(BM_SixtySecondPlayInAWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// The puzzle scene's own set-up as its tests make it: a logged-in client past the tutorial against the
// local server, the content build's board package and balance tables, the sample team with its faces.
class PuzzleScene : public PuzzleSceneTests::PuzzleSceneFixture {
public:
    using PuzzleSceneFixture::SetUp;
    using PuzzleSceneFixture::TearDown;
    using PuzzleSceneFixture::args;
    using PuzzleSceneFixture::open;
    using PuzzleSceneFixture::playing;
    using PuzzleSceneFixture::scriptedTaps;
    using PuzzleSceneFixture::step;
    using PuzzleSceneFixture::stepUntil;
    void TestBody() override {}
};

// The content build's packages put on the device as a download would leave them.
struct Packages : AssetsTests::PackageFixture {
    using PackageFixture::install;
    void TestBody() override {}
};

// The sample team's faces and outlines on the device, so that the pieces draw them.
void installTeamPictures() {
    for (const char* member : {"20001201", "20001202", "20001203"}) {
        Packages::install("puzzlecharafaces", std::string("puzzlecharafaces") + member);
        Packages::install("puzzlecharaoutline", std::string("puzzlecharaoutline") + member);
    }
}

// The window comes after the scene's set-up, as the application opens its window after its services.
class PuzzleSceneWindow {
public:
    PuzzleSceneWindow(benchmark::State& state, int width, int height) {
        Engine::Loop::BindMainThread();
        if (!TestSupport::VirtualDisplay::Available()) {
            state.SkipWithError("Xvfb is not installed");
            return;
        }
        scene_.SetUp();
        installTeamPictures();
        open_ = BenchSupport::OpenWindowOnOwnDisplay(state, display_, width, height);
    }
    ~PuzzleSceneWindow() {
        if (display_) {
            Engine::Loop::SetBackend(nullptr);
            scene_.TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    PuzzleSceneWindow(const PuzzleSceneWindow&) = delete;
    PuzzleSceneWindow& operator=(const PuzzleSceneWindow&) = delete;
    bool Open() const { return open_; }
    PuzzleScene& Scene() { return scene_; }

private:
    Engine::Session session_;
    PuzzleScene scene_;
    std::optional<TestSupport::VirtualDisplay> display_;
    bool open_ = false;
};

void BM_SixtySecondPuzzleSceneInAWindow(benchmark::State& state) {
    PuzzleSceneWindow window(state, kWidth, kHeight);
    if (!window.Open()) {
        return;
    }
    PuzzleScene& fixture = window.Scene();
    TestSupport::AllocationMeter meter;
    FrameTimes times(kPlayFrames);
    uint64_t score = 0;
    for (auto _ : state) {
        Brevant::Scenes::Puzzle::ScenePuzzle& play = fixture.open(fixture.args(PuzzleSceneTests::Mode::Mission));
        if (!PuzzleScene::stepUntil([] { return PuzzleScene::playing(); })) {
            state.SkipWithError("the play never started");
            return;
        }
        const Engine::Ref<Brevant::Scenes::Puzzle::ScenePuzzle> alive(&play);
        for (int frame = 0; frame < kPlayFrames && alive; ++frame) {
            const auto start = FrameTimes::Clock::now();
            fixture.scriptedTaps(*alive);
            PuzzleScene::step();
            times.Add(start);
        }
        score = alive ? alive->Model().GetScore() : 0;
        benchmark::DoNotOptimize(score);
    }
    times.Report(state);
    state.counters["score"] = static_cast<double>(score);
    state.counters["peak_bytes"] = static_cast<double>(meter.PeakBytes());
}
BENCHMARK(BM_SixtySecondPuzzleSceneInAWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// The baseline: the same window's 3,600 frames with nothing in the scene but the camera.
void BM_EmptySceneFramesInAWindow(benchmark::State& state) {
    WindowFrames window(state, kWidth, kHeight, kWorldHeight);
    if (!window.Open()) {
        return;
    }
    TestSupport::AllocationMeter meter;
    FrameTimes times(kPlayFrames);
    for (auto _ : state) {
        for (int frame = 0; frame < kPlayFrames; ++frame) {
            const auto start = FrameTimes::Clock::now();
            Engine::Loop::Step(kFrame);
            times.Add(start);
        }
    }
    times.Report(state);
    state.counters["peak_bytes"] = static_cast<double>(meter.PeakBytes());
}
BENCHMARK(BM_EmptySceneFramesInAWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
