#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devtools/HeadlessPlayer.h"
#include "engine/backend/WindowScale.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Application.h"
#include "engine/loop/Loop.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebRequest.h"
#include "framework/ApplicationManager.h"
#include "framework/startup/StartupScenes.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/puzzle/replay/PlayCapture.h"
#include "scenes/puzzle/replay/PlayDriver.h"
#include "scenes/puzzle/replay/PlayRecord.h"

namespace {

constexpr int kDefaultFrameRate = 60;

// Waits out the rest of the frame's budget: on the transfers' sockets while any run, asleep otherwise.
void waitForNextFrame(std::chrono::steady_clock::time_point frameStart) {
    int rate = Engine::Application::TargetFrameRate();
    auto frameEnd = frameStart + std::chrono::microseconds(1'000'000 / (rate > 0 ? rate : kDefaultFrameRate));
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(frameEnd - std::chrono::steady_clock::now());
    if (left.count() > 0) {
        Engine::WebRequest::WaitForActivity(static_cast<int>(left.count()));
    }
    std::this_thread::sleep_until(frameEnd);
}

// Writes the picture of the frame being finished to path as a PNG, once.
void screenshotAtEndOfFrame(const std::string& path) {
    auto taken = std::make_shared<bool>(false);
    Engine::Loop::AddHook(Engine::FramePhase::EndOfFrame, [path, taken] {
        if (*taken) {
            return;
        }
        *taken = true;
        const std::vector<std::uint8_t> png = Engine::ScreenCapture::Read()->EncodeToPng();
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!file) {
            Engine::Log::Error("Cannot write the screenshot " + path);
        }
    });
}

bool displayPresent() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// A window when there is a display to open it on, of the size asked for or of the screen's shape fitted
// to the display; headless when told to, without a display, or when the window cannot be opened (the
// reason is logged). Headless, nobody can tap: a stand-in player does.
Engine::Ref<Brevant::Support::HeadlessPlayer> chooseBackend(bool headless,
                                                            std::optional<Engine::WindowScale::Size> windowSize,
                                                            const Brevant::Support::HeadlessPlayer::Options& player) {
    if (!headless && displayPresent()) {
        Engine::WindowBackend::Options window;
        window.size = windowSize;
        window.fitDisplay = true;
        if (auto opened = Engine::WindowBackend::Open(window)) {
            Engine::Loop::SetBackend(std::move(opened));
            Engine::Log::Info("Drawing into a window");
            return {};
        }
    }
    Engine::Log::Info("Running headless, with a stand-in player");
    return Engine::Ref<Brevant::Support::HeadlessPlayer>(Brevant::Support::HeadlessPlayer::Start(player));
}

// The game's scenes, the root that the first scene load makes, and that first scene.
void startGame() {
    using Brevant::Core::Scene::StartupScenes;
    StartupScenes::Register(Engine::ApplicationFolders::StreamingAssetsPath());
    Engine::SceneManager::AddStartupHook(Brevant::Core::Manager::ApplicationManager::createGameManager);
    Engine::SceneManager::AddSceneLoadedListener(
        [](const std::string& scene) { Engine::Log::Info("Scene " + scene + " loaded"); });
    Engine::SceneManager::LoadSceneAsync(StartupScenes::BootScene);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Brevant game client. Opens a window when a display is there, else runs headless."};
    long long maxFrames = 0;
    std::string settingsFile;
    bool headless = false;
    std::string screenshot;
    cli.add_option("--frames", maxFrames, "Stop after this many frames (0: run until told to quit)");
    cli.add_option("--settings", settingsFile, "Settings file to read in place of the default one");
    cli.add_flag("--headless", headless,
                 "Draw nothing and open no window, even with a display; a stand-in player taps");
    cli.add_option("--screenshot", screenshot, "Write the last frame of a --frames run to this PNG file");
    std::optional<Engine::WindowScale::Size> windowSize;
    cli.add_option_function<std::string>(
           "--window",
           [&windowSize](const std::string& text) { windowSize = Engine::WindowScale::Parse(text); },
           "The window's size in the display's pixels, WIDTHxHEIGHT (else the screen's shape, fitted to the "
           "display)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return Engine::WindowScale::Parse(text) ? std::string()
                                                        : "a window size is WIDTHxHEIGHT, such as 540x960";
            },
            "WIDTHxHEIGHT"));
    std::string recordFile;
    std::string replayFile;
    cli.add_option("--record", recordFile, "Record the run's plays, at fixed frames, into this file");
    cli.add_option("--replay", replayFile, "Replay the play of this file, at its frames, and report the outcome");
    int stage = 0;
    cli.add_option("--stage", stage, "Once Home is reached, open the pre-game of this stage");
    using Mode = Brevant::Scenes::Home::SceneHomeController::Mode;
    Mode mode = Mode::None;
    cli.add_option("--mode", mode, "Once Home is reached, open the pre-game of this game mode")
        ->transform(CLI::CheckedTransformer(std::map<std::string, Mode>{{"mission", Mode::Mission},
                                                                        {"score_attack", Mode::ScoreAttack},
                                                                        {"macaron", Mode::Macaron},
                                                                        {"tower", Mode::Tower}},
                                            CLI::ignore_case));
    Brevant::Support::HeadlessPlayer::Options player;
    cli.add_option("--plays", player.quitAfterPlays,
                   "Headless: end the run after this many plays, back in the pre-game, or in Home after the "
                   "first tutorial (0: run on); without --stage or --mode they start from Home's play button");
    bool refuseEncore = false;
    cli.add_flag("--refuse-encore", refuseEncore, "Headless: answer the encore offer no");
    CLI11_PARSE(cli, argc, argv);

    // The run's process-wide state lives in this session and ends with it, after the quit below, in the
    // written order of Engine::SessionStage: the world first, the log last.
    Engine::Session session;
    if (!settingsFile.empty()) {
        Engine::Settings::LoadFile(settingsFile);
    }
    Engine::Loop::BindMainThread();
    using Brevant::Scenes::Puzzle::PlayCapture;
    using Brevant::Scenes::Puzzle::PlayRecord;
    if (!replayFile.empty()) {
        try {
            PlayCapture::ReplayFrom(PlayRecord::Load(replayFile));
        } catch (const PlayRecord::Refused& refused) {
            Engine::Log::Error("The play cannot be replayed: " + std::string(refused.what()));
            return 2;
        }
    } else if (!recordFile.empty()) {
        PlayCapture::RecordTo(recordFile, 1.0f / static_cast<float>(kDefaultFrameRate));
    }
    player.takeEncore = !refuseEncore;
    player.playFromHome = stage == 0 && mode == Mode::None;
    const Engine::Ref<Brevant::Support::HeadlessPlayer> standIn = chooseBackend(headless, windowSize, player);
    Brevant::Scenes::Home::SceneHomeController::SetStartMode(mode);
    Brevant::Scenes::Home::SceneHomeController::SetStartStage(stage);
    startGame();
    for (long long frame = 0;
         (maxFrames == 0 || frame < maxFrames) && !Engine::Application::IsQuitRequested(); ++frame) {
        auto frameStart = std::chrono::steady_clock::now();
        if (!screenshot.empty() && frame + 1 == maxFrames) {
            screenshotAtEndOfFrame(screenshot);
        }
        if (PlayCapture::IsFixedStep()) {
            Brevant::Scenes::Puzzle::PlayDriver::Step(PlayCapture::Delta());
        } else {
            Engine::Loop::StepRealTime();
            waitForNextFrame(frameStart);
        }
    }
    // Ending after the last frame is a quit too: the quit callbacks (the preference store's save among
    // them) run once, whichever way the loop ended.
    Engine::Application::Quit();
    bool replayed = true;
    if (const std::string outcome = PlayCapture::Outcome(replayed); !outcome.empty()) {
        Engine::Log::Info(outcome);
    }
    const bool stuck = standIn && standIn->Stuck();
    // The window closes inside the session, whose states its last frame may have touched.
    Engine::Loop::SetBackend(nullptr);
    return replayed && !stuck ? 0 : 1;
}
