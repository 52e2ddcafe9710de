#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/HeadlessPlayer.h"
#include "devtools/ScreenTour.h"
#include "engine/backend/WindowScale.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameDrawing.h"
#include "engine/loop/FramePacer.h"
#include "engine/loop/FrameTimes.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "framework/ApplicationManager.h"
#include "framework/base/OpenUrlReceiver.h"
#include "framework/startup/StartupScenes.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/puzzle/replay/PlayCapture.h"
#include "scenes/puzzle/replay/PlayDriver.h"
#include "scenes/puzzle/replay/PlayRecord.h"

namespace {

// Writes the picture of the frame being finished to path as a PNG, once.
void screenshotAtEndOfFrame(const std::string& path) {
    // Asked for before the hook is added, so that the frame being captured is one that gets drawn.
    Engine::FrameDrawing::AskForThisFrame();
    // On the heap and shared with the hook, because this function returns before the frame ends.
    // Copies of the hook share the one flag too, so if the hook is called in later frames it
    // returns at once.
    auto taken = std::make_shared<bool>(false);
    Engine::Loop::AddHook(Engine::FramePhase::EndOfFrame, [path, taken] {
        if (*taken) {
            return;
        }
        *taken = true;
        // The flag is already set at this point, so a capture that fails is not tried again in the
        // next frame.
        const std::vector<std::uint8_t> png = Engine::ScreenCapture::Read()->EncodeToPng();
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // A failed open also ends up here, since writing to a stream with no open file sets its
        // fail state. The run goes on and its exit code does not change.
        if (!file) {
            Engine::Log::Error("Cannot write the screenshot " + path);
        }
    });
}

// Each line as the log writes it, the seconds since this call beside its level: "[I 12.345] text".
void stampLogTimes() {
    // The start is evaluated once, as the sink is made, so each line is measured from the same
    // instant. The clock is steady, so changes to the system time do not move the stamps.
    Engine::Log::SetSink([start = std::chrono::steady_clock::now()](Engine::LogLevel level, std::string_view text) {
        const char* name = level == Engine::LogLevel::Info ? "I" : level == Engine::LogLevel::Warning ? "W" : "E";
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto frame = static_cast<long long>(Engine::Time::FrameCount());
        std::fprintf(stderr, "[%s %.3f] #%lld %.*s\n", name, seconds, frame, static_cast<int>(text.size()), text.data());
    });
}

// Relies on StartKeeping having been called before the loop; main tests the same option for both
// calls.
void reportFrameTimes(const std::string& path) {
    if (!Engine::FrameTimes::WriteKept(path)) {
        Engine::Log::Error("Cannot write the frame times " + path);
    }
    // Logged even when the file could not be written, so the figures of a long run are not lost
    // with it.
    Engine::Log::Info("Frame times: " + Engine::FrameTimes::Describe(Engine::FrameTimes::Summarize()));
}

// Tests only that one of the variables exists, not that a display answers. That is why
// chooseBackend still has to handle a window that does not open.
bool displayPresent() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// A window when there is a display to open it on, of the size asked for or of the screen's shape fitted
// to the display; headless when told to, without a display, or when the window cannot be opened (the
// reason is logged). Headless, nobody can tap: a stand-in player does; on a tour it plays in the window too,
// drawn by SDL's software renderer, whose pixels do not depend on the display's.
Engine::Ref<Brevant::Support::HeadlessPlayer> chooseBackend(bool headless, bool tour,
                                                            std::optional<Engine::WindowScale::Size> windowSize,
                                                            const Brevant::Support::HeadlessPlayer::Options& player) {
    if (!headless && displayPresent()) {
        Engine::WindowBackend::Options window;
        window.size = windowSize;
        window.fitDisplay = true;
        window.softwareRenderer = tour;
        if (auto opened = Engine::WindowBackend::Open(window)) {
            Engine::Loop::SetBackend(std::move(opened));
            Engine::Log::Info("Drawing into a window");
            // The empty reference means that a person plays; main tests for it before asking the
            // player anything.
            if (!tour) {
                return {};
            }
            return Engine::Ref<Brevant::Support::HeadlessPlayer>(Brevant::Support::HeadlessPlayer::Start(player));
        }
    }
    Engine::Log::Info("Running headless, with a stand-in player");
    return Engine::Ref<Brevant::Support::HeadlessPlayer>(Brevant::Support::HeadlessPlayer::Start(player));
}

// The game's scenes, the root that the first scene load makes, and that first scene.
void startGame() {
    using Brevant::Core::Scene::StartupScenes;
    // The scenes, hooks and listener are all in place before the load is requested, so that they
    // apply to the boot scene as well as to later ones.
    StartupScenes::Register(Engine::ApplicationFolders::StreamingAssetsPath());
    Engine::SceneManager::AddStartupHook(Brevant::Core::Manager::ApplicationManager::createGameManager);
    Engine::SceneManager::AddStartupHook(Brevant::Core::PellamMC::CustomUrlScheme::OpenUrlReceiver::RegisterReceiver);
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
    bool logTimes = false;
    cli.add_flag("--log-times", logTimes, "Stamp each log line with the seconds since the start and the frame, as a time line");
    std::string frameTimesFile;
    cli.add_option("--frame-times", frameTimesFile,
                   "Write each frame's time in milliseconds to this file, one a line, and print their p50, p99 "
                   "and longest at the end");
    std::optional<Engine::WindowScale::Size> windowSize;
    // The check runs before the callback, so text that does not parse is refused and never reaches
    // windowSize. An empty string from the validator means accepted; any other is the error
    // message.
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
    std::optional<std::int64_t> seedSecond;
    cli.add_option("--seed", seedSecond,
                   "With --record: seed every play from this second of the server clock, so that two runs "
                   "with one seed record the same play");
    int stage = 0;
    cli.add_option("--stage", stage, "Once Home is reached, open the pre-game of this stage");
    using Mode = Brevant::Scenes::Home::SceneHomeController::Mode;
    Mode mode = Mode::None;
    // The names are matched without regard to case, so "--mode TOWER" gives Mode::Tower; an
    // unknown name ends the parse with an error.
    cli.add_option("--mode", mode, "Once Home is reached, open the pre-game of this game mode")
        ->transform(CLI::CheckedTransformer(std::map<std::string, Mode>{{"mission", Mode::Mission},
                                                                        {"score_attack", Mode::ScoreAttack},
                                                                        {"macaron", Mode::Macaron},
                                                                        {"tower", Mode::Tower}},
                                            CLI::ignore_case));
    bool teamEdit = false;
    cli.add_flag("--team-edit", teamEdit,
                 "Once Home is reached, open team editing through the pre-game (its way in without a stage), "
                 "whose end leads back to Home");
    Brevant::Support::HeadlessPlayer::Options player;
    // This and several later options write straight into the player's fields, so a field whose
    // option is not given keeps the default of its struct.
    cli.add_option("--plays", player.quitAfterPlays,
                   "Headless: end the run after this many plays, back in the pre-game, or in Home after the "
                   "first tutorial (0: run on); without --stage or --mode they start from Home's play button");
    cli.add_flag("--from-wheel", player.playFromWheel,
                 "Headless: plays started from Home take a stage of its mission wheel, turned once, instead of "
                 "its play button");
    cli.add_flag("--from-helper-list", player.helperFromList,
                 "Headless: in the pre-game's start menu the lent member is taken through the helper list, its "
                 "filter narrowed by one character first");
    cli.add_flag("--collection-book", player.collectionBook,
                 "Headless: on a device that has played, open the collection book from the title, browse it, "
                 "and end the run back on the title");
    cli.add_flag("--shop-visit", player.shopVisit,
                 "Headless: from Home's header jewel button, register the age, buy a jewel pack and walk the "
                 "shop popup's pages, then go on");
    cli.add_flag("--last-visits", player.lastVisits,
                 "Headless: after the last play, exchange jewels in the heart shop and spend a level ticket "
                 "from Home's member panel, then end the run");
    std::string tourFolder;
    cli.add_option("--tour", tourFolder,
                   "Save the picture of each screen and popup the stand-in player passes into this folder, as "
                   "NAME.png, at fixed frames (in a window when a display is there)");
    bool refuseEncore = false;
    cli.add_flag("--refuse-encore", refuseEncore, "Headless: answer the encore offer no");
    bool debugView = false;
    cli.add_flag("--debug-view", debugView,
                 "Developer builds: the puzzle shows its developer read-out (memory, frame rate and time, the "
                 "play's figures)");
    std::string openUrl;
    cli.add_option("--open-url", openUrl,
                   "Start as opened through an address of the app's own scheme, as a link on the device would");
    // The macro returns from main on a parse error and also for --help, before any engine state
    // exists.
    CLI11_PARSE(cli, argc, argv);

    // The run's process-wide state lives in this session and ends with it, after the quit below, in the
    // written order of Engine::SessionStage: the world first, the log last.
    Engine::Session session;
    // Comes first after the session, so that the lines logged by the steps below carry stamps too.
    if (logTimes) {
        stampLogTimes();
    }
    if (!settingsFile.empty()) {
        Engine::Settings::LoadFile(settingsFile);
    }
    Engine::Loop::BindMainThread();
    // The flag alone is not enough: in a build that is not a debug build the read-out stays off.
    Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetIsDebugDisp(debugView && Engine::Application::IsDebugBuild());
    using Brevant::Scenes::Puzzle::PlayCapture;
    using Brevant::Scenes::Puzzle::PlayRecord;
    // Replay wins when both files are given: nothing is recorded then, and --seed has no effect.
    if (!replayFile.empty()) {
        try {
            PlayCapture::ReplayFrom(PlayRecord::Load(replayFile));
        } catch (const PlayRecord::Refused& refused) {
            Engine::Log::Error("The play cannot be replayed: " + std::string(refused.what()));
            // Leaves before a backend is chosen or a scene is requested.
            return 2;
        }
    } else if (!recordFile.empty()) {
        // The cast makes this a float division; between integers, 1 over any rate above 1 would be
        // 0. At 60 frames a second the step is about 0.0167 s.
        PlayCapture::RecordTo(recordFile, 1.0f / static_cast<float>(Engine::FramePacer::kDefaultFrameRate),
                              seedSecond);
    }
    player.takeEncore = !refuseEncore;
    // Stage 0 and Mode::None stand for "not given". With --plays 3 alone the player starts from
    // Home; with --stage 12 as well it does not, because the pre-game is opened for it.
    player.playFromHome = stage == 0 && mode == Mode::None;
    const bool tour = !tourFolder.empty();
    const Engine::Ref<Brevant::Support::HeadlessPlayer> standIn =
        chooseBackend(headless, tour, windowSize, player);
    if (tour) {
        Brevant::Support::ScreenTour::Start(tourFolder);
        Brevant::Scenes::Puzzle::PlayDriver::WaitOutEveryLoad(true);
    }
    // A tour's frames are of one length, so that what each picture shows does not depend on the machine.
    const float fixedDelta = PlayCapture::IsFixedStep() ? PlayCapture::Delta()
                             : tour ? 1.0f / static_cast<float>(Engine::FramePacer::kDefaultFrameRate)
                                    : 0.0f;
    Brevant::Scenes::Home::SceneHomeController::SetStartMode(mode);
    Brevant::Scenes::Home::SceneHomeController::SetStartStage(stage);
    if (teamEdit) {
        Brevant::Scenes::Home::SceneHomeController::SetStartTeamEdit();
    }
    // Started before the first frame, so the times include those spent on loading the boot scene.
    if (!frameTimesFile.empty()) {
        Engine::FrameTimes::StartKeeping();
    }
    // Set before startGame, whose startup hook registers the receiver of the address.
    Brevant::Core::PellamMC::CustomUrlScheme::OpenUrlReceiver::SetLaunchUrl(openUrl);
    startGame();
    long long frame = 0;
    // Both limits are tested between frames, so a frame once begun is finished. With --frames 3
    // the frames 0, 1 and 2 run; a negative number runs none.
    for (; (maxFrames == 0 || frame < maxFrames) && !Engine::Application::IsQuitRequested(); ++frame) {
        auto frameStart = std::chrono::steady_clock::now();
        // Set up before the step, so that the hook is there when this frame ends. With --frames
        // 300 it happens at frame 299; without a limit it never does, nor when a quit comes
        // earlier.
        if (!screenshot.empty() && frame + 1 == maxFrames) {
            screenshotAtEndOfFrame(screenshot);
        }
        // A recording, replay or tour advances by the same length each frame, however long the
        // frame really took, and this loop does not pace it. Otherwise the step follows real time,
        // and the wait counts from the frame's start, so the work done uses up part of the frame's
        // budget.
        if (fixedDelta > 0.0f) {
            Brevant::Scenes::Puzzle::PlayDriver::Step(fixedDelta);
        } else {
            Engine::Loop::StepRealTime();
            Engine::FramePacer::WaitForNextFrame(frameStart);
        }
    }
    // Tested before the quit below, so only a run that ended by its frame limit logs this.
    if (!Engine::Application::IsQuitRequested()) {
        Engine::Log::Info("The run has spent its " + std::to_string(frame) + " frames");
    }
    // Ending after the last frame is a quit too: the quit callbacks (the preference store's save among
    // them) run once, whichever way the loop ended.
    Engine::Application::Quit();
    if (!frameTimesFile.empty()) {
        reportFrameTimes(frameTimesFile);
    }
    // Starts as true, so that a run without a replay is not counted as a failed one.
    bool replayed = true;
    if (const std::string outcome = PlayCapture::Outcome(replayed); !outcome.empty()) {
        Engine::Log::Info(outcome);
    }
    const bool stuck = standIn && standIn->Stuck();
    // The window closes inside the session, whose states its last frame may have touched.
    Engine::Loop::SetBackend(nullptr);
    return replayed && !stuck ? 0 : 1;
}
