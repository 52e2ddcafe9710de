/*
 * Plays the puzzle scene through a pause and out of it again, by continuing or by stopping. A
 * pause press freezes the engine time, the timers, the touches and the linked pieces, and a
 * snapshot type compares that state before, during and after. Continuing puts the state back,
 * while a confirmed stop sends its requests and loads the pre-game, or home during the tutorial or
 * after a refused request. Much of the state is static or held by singletons, so the tests undo
 * what they set before the next case or test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "assets/sound/BuiltInSound.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "foundation/text/T.h"
#include "player/DataManager.h"
#include "player/prefs/GameOption.h"
#include "player/tutorial/Tutorial.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/view/PuzzlePopupFlags.h"
#include "puzzle/view/popup/PuzzleStopPath.h"
#include "puzzle/view/popup/UIPopupPause.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/puzzle/PuzzleSceneFixture.h"
#include "services/calls/boost/FollowerBoostService.h"
#include "storage/kvs/KvsManager.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace PauseFlowTests {

using namespace PuzzleSceneTests;
using Brevant::App::ClientData::Prefs::GameOption;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::KvsManager;
using Brevant::Scenes::Puzzle::AppData;
using Brevant::Scenes::Puzzle::PuzzlePopupFlags;
using Brevant::Scenes::Puzzle::PuzzleStopPath;
using Brevant::Scenes::Puzzle::PuzzleTapManager;
using Brevant::Scenes::Puzzle::Timer;
using Brevant::Scenes::Puzzle::UIGameMain;
using Brevant::Scenes::Puzzle::UIPopupPause;
using TouchState = PuzzleTapManager::TouchState;
using Tutorial = Brevant::App::ClientData::Tutorial;

// What a pause stops, read at one moment.
struct PlayState {
    // The fields start as false, so a default value stands for everything stopped, and the pause
    // test compares against exactly that.
    bool timer = false;
    bool supportTimer = false;
    bool game = false;
    bool centerSkill = false;
    bool supportSkill = false;
    bool operator==(const PlayState&) const = default;
};

// The test framework prints both values through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& out, const PlayState& s) {
    return out << "timer " << s.timer << " support " << s.supportTimer << " touches " << s.game << s.centerSkill
               << s.supportSkill;
}

// Takes a copy of the shared timer and touch flags. Comparing two copies shows whether a step in
// between changed any of the five.
PlayState now() {
    const PuzzleTapManager& taps = PuzzleTapManager::Instance();
    return {Timer::IsTimerUpdate(), Timer::IsTimerUpdateSupport(), taps.GetTouchState(TouchState::Game),
            taps.GetTouchState(TouchState::CenterSkill), taps.GetTouchState(TouchState::SupportSkill)};
}

// A play of the game's own puzzle scene, past its start; the pre-game only notes its arrival.
class PauseFlowTest : public PuzzleSceneFixture {
protected:
    void SetUp() override {
        PuzzleSceneFixture::SetUp();
        // Registers a scene under the pre-game's name that only records the arrival with its page
        // and arguments, so a test can read where a stop led and with what.
        Engine::SceneManager::Register("ScenePreGame", [] {
            Engine::SceneObject::Create("PreGameController")->AddComponent<ArrivalController>("PreGame");
        });
        sample(Brevant::Data::Service::FollowerBoost::FollowerBoostService::getFollowerBoostCountUrl);
    }
    // The dialog flag and the time scale outlive the scene. A test that ends with the popup still
    // open leaves the time at 0, so it is set going again before the base fixture takes the scene
    // down.
    void TearDown() override {
        Tutorial::SetIsOpend(false);
        Engine::Time::SetTimeScale(1.0f);
        PuzzleSceneFixture::TearDown();
    }

    UIGameMain& startPlay(Mode mode = Mode::Mission) {
        ScenePuzzle& play = open(args(mode));
        // An expectation is used because the fatal assertions of the framework need a function
        // that returns void.
        EXPECT_TRUE(stepUntil(playing));
        return *play.gameMain;
    }
    // A press of the display's pause button, and the frames until its popup is open.
    static void pressPause(UIGameMain& hud) {
        static_cast<Brevant::UI::UIButton*>(hud._pauseBtn.Get())->Press();
        // The engine time reaching 0 is taken as the sign that the popup is open. The wait gives
        // up after its limit without reporting it, so most callers check the popup themselves.
        stepUntil([] { return Engine::Time::TimeScale() == 0.0f; }, 60);
    }
    // Dereferences the current popup, so it may be used only while one is open.
    static UIPopupPause& popup() { return *UIPopupPause::Current(); }
    // Both signs are needed: the popup object must be gone and the static opened flag must be
    // down.
    static bool popupGone() { return !UIPopupPause::Current() && !UIPopupPause::IsOpened(); }
    static void continuePlay() {
        popup().Frame()->ButtonYes().Press();
        EXPECT_TRUE(stepUntil(popupGone, 120));
    }
    // The API paths requested since the first `from` ones.
    static std::vector<std::string> apiPaths(size_t from) {
        const std::vector<std::string> all = sentPaths();
        // The start is held to the length of the list, so a number larger than the requests sent
        // gives an empty result and not an invalid range.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }
};

TEST_F(PauseFlowTest, APauseIsRefusedSilentlyWhileTheButtonsTheOfferOrAStopForbidIt) {
    const std::vector<std::pair<const char*, std::function<void(UIGameMain&)>>> refusals = {
        {"the fan disabled after the tutorial", [](UIGameMain& hud) { hud._fanBtnObj->SetEnabled(false); }},
        {"the pause button disabled", [](UIGameMain& hud) { hud.SetBtnEnable(false, true); }},
        {"the encore offer open", [](UIGameMain&) { PuzzlePopupFlags::SetEncoreOpened(true); }},
        {"a stop confirmed before", [](UIGameMain&) { UIPopupPause::SetIsSuspend(true); }},
    };
    // One play serves all four refusals, which is why the end of the loop puts back every switch
    // that a case may have changed.
    UIGameMain& hud = startPlay();
    for (const auto& [name, refuse] : refusals) {
        SCOPED_TRACE(name);
        refuse(hud);
        // Taken after the refusal is set up, so only what the pause handler itself changes would
        // show as a difference.
        const PlayState before = now();
        presets.clear();
        mainPresets.clear();
        // Calls the handler directly. A press on the disabled button could stop at the button and
        // would not show that the handler refuses.
        hud.OnPauseBtnPrs();
        step();
        EXPECT_EQ(UIPopupPause::Current(), nullptr);
        EXPECT_FALSE(UIPopupPause::IsOpened());
        EXPECT_EQ(now(), before);
        EXPECT_TRUE(mainPresets.empty()) << "no sound";
        hud._fanBtnObj->SetEnabled(true);
        hud.SetBtnEnable(true, true);
        PuzzlePopupFlags::SetEncoreOpened(false);
        UIPopupPause::SetIsSuspend(false);
    }
}

TEST_F(PauseFlowTest, DuringTheTutorialTheFanButtonDoesNotGateThePause) {
    UIGameMain& hud = startPlay();
    DataManager::Instance().Tutorial().IsTutorialEnd = false;
    hud._fanBtnObj->SetEnabled(false);
    EXPECT_TRUE(hud.GetBtnEnable());
    // Asks for the fan to be enabled as well, but during the tutorial that part is ignored and the
    // fan stays disabled.
    hud.SetBtnEnable(true, true);
    EXPECT_FALSE(hud._fanBtnObj->Enabled()) << "the fan flag changes nothing";
    DataManager::Instance().Tutorial().IsTutorialEnd = true;
    // With the tutorial over, the same disabled fan counts again and the pause is no longer
    // allowed.
    EXPECT_FALSE(hud.GetBtnEnable());
}

TEST_F(PauseFlowTest, APauseStopsTimeTouchesAndLinkedPiecesAndContinueRestoresThem) {
    UIGameMain& hud = startPlay();
    const PlayState before = now();
    // Drops the sounds of the start, so the list compared below holds only what the pause played.
    mainPresets.clear();
    pressPause(hud);
    ASSERT_NE(UIPopupPause::Current(), nullptr);
    EXPECT_TRUE(UIPopupPause::IsOpened());
    EXPECT_TRUE(AppData::IsPause());
    EXPECT_EQ(mainPresets, std::vector<Sound::MainPreset>{Sound::MainPreset::SeSelect});
    EXPECT_EQ(now(), (PlayState{}));
    int held = 0;
    int loose = 0;
    for (const auto* piece : scene()->Board()->Blocks()) {
        // A piece counts as linked when it belongs to a group or is a bomb or a macaron. Those
        // leave the physics simulation during the pause; loose pieces keep their simulated flag
        // and stand still because the time does.
        const bool linked = piece->Group() || piece->IsBomb() || piece->IsMacaron();
        if (piece->Body()) {
            EXPECT_EQ(piece->Body()->Simulated(), !linked);
            (linked ? held : loose) += 1;
        }
    }
    // Without at least one linked piece, the check in the loop would never have seen a body being
    // held.
    EXPECT_GT(held, 0);
    step();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "time stands still while the popup is open";

    continuePlay();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(AppData::IsPause());
    EXPECT_EQ(now(), before);
    for (const auto* piece : scene()->Board()->Blocks()) {
        if (piece->Body()) {
            EXPECT_TRUE(piece->Body()->Simulated());
        }
    }
    // Pieces without a body were skipped in the count, so equal totals show that each piece on the
    // board had one.
    EXPECT_EQ(loose + held, static_cast<int>(scene()->Board()->Blocks().size()));
}

// The continue's cases: a booting skill puts back the saved timers and resumes the model; otherwise
// the timers run, the stage timer only without a tutorial dialog open.
TEST_F(PauseFlowTest, ContinueRestoresWhatThePauseSavedInEachCase) {
    struct Case {
        const char* name;
        bool skillBoot;
        bool tutorialDialog;
        bool timer;
        bool supportTimer;
        PlayState after;
        // The arguments expected by the model's pause function, in order: false when the pause
        // begins and true when it ends. Without a booting skill it is not called at all.
        std::vector<bool> pauseCalls;
    };
    // In the second case the stage timer ran before the pause but stays stopped after it, because
    // a dialog is open at the moment of continuing; the support timer runs again. In the third the
    // saved pair comes back as it was, stage timer stopped and support timer running.
    const Case cases[] = {
        {"a plain play", false, false, true, true, {true, true, true, false, false}, {}},
        {"a tutorial dialog open", false, true, true, true, {false, true, true, false, false}, {}},
        {"a skill booting with its timers stopped", true, false, false, true,
         {false, true, true, false, false}, {false, true}},
    };
    UIGameMain& hud = startPlay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> calls;
        hud.PuzzlePauseFunc = [&calls](bool resume) { calls.push_back(resume); };
        hud.SetIsSkillBoot(c.skillBoot);
        Timer::SetIsTimerUpdate(c.timer);
        Timer::SetIsTimerUpdateSupport(c.supportTimer);
        // Game touches are on and both skill touches off, so a continue that simply enabled all of
        // them would fail in every case.
        PuzzleTapManager::Instance().SetTouchEnable(TouchState::Game, true);
        PuzzleTapManager::Instance().SetTouchEnable(TouchState::CenterSkill, false);
        PuzzleTapManager::Instance().SetTouchEnable(TouchState::SupportSkill, false);
        pressPause(hud);
        ASSERT_NE(UIPopupPause::Current(), nullptr);
        // The dialog opens between the pause and the continue, so the pause itself starts the same
        // way in each case and only the continue meets the dialog.
        Tutorial::SetIsOpend(c.tutorialDialog);
        continuePlay();
        Tutorial::SetIsOpend(false);
        EXPECT_EQ(now(), c.after);
        EXPECT_EQ(calls, c.pauseCalls);
        hud.SetIsSkillBoot(false);
    }
}

TEST_F(PauseFlowTest, TheBackKeyContinuesThePlay) {
    UIGameMain& hud = startPlay();
    pressPause(hud);
    ASSERT_NE(UIPopupPause::Current(), nullptr);
    // One more frame runs before the flags are read. The back key belongs to the yes button, which
    // continues, and not to the no button, which leads to the stop.
    step();
    EXPECT_TRUE(popup().Frame()->ButtonYes().EscapeFlag());
    EXPECT_FALSE(popup().Frame()->ButtonNo().EscapeFlag());
    Engine::Input::InjectKeyDown(Engine::Key::Escape);
    step();
    Engine::Input::InjectKeyUp(Engine::Key::Escape);
    EXPECT_TRUE(stepUntil(popupGone, 120));
    EXPECT_TRUE(Timer::IsTimerUpdate());
    // Leaving by the back key is a continue, so the flag of a confirmed stop must not be set.
    EXPECT_FALSE(UIPopupPause::IsSuspend());
}

TEST_F(PauseFlowTest, SlidersAndTogglesEditTheOptionsWhichAreStoredOnceWhenThePopupGoes) {
    GameOption stored;
    stored.SeVolume = 5;
    // Stored before the play starts, so the popup has an effect volume other than full to show
    // when it opens.
    KvsManager::Instance().SetData(stored);
    UIGameMain& hud = startPlay();
    pressPause(hud);
    UIPopupPause& pause = popup();
    EXPECT_EQ(pause.seValue->Text(), "5");
    // The slider value is brought to a whole step: 3.6 becomes 4, in the volume, in the label and
    // later in the stored options.
    pause.bgmSlider->SetValue(3.6f);
    pause.voSlider->SetValue(0.0f);
    pause.vibrationToggle->SetIsOn(false);
    pause.supportSkillToggle->SetIsOn(false);
    EXPECT_EQ(pause.BgmVolume(), 4.0f) << "whole steps";
    EXPECT_EQ(pause.bgmValue->Text(), "4");
    // The store still gives 10 for the music while the popup already shows 4. Continuing is what
    // writes the edited options.
    EXPECT_EQ(KvsManager::Instance().SafeGetDataSync<GameOption>().BgmVolume, 10) << "nothing stored while open";
    continuePlay();
    const auto saved = KvsManager::Instance().SafeGetDataSync<GameOption>();
    EXPECT_EQ(saved.BgmVolume, 4);
    // The effect volume was not touched, so it keeps its earlier 5 when the options are written as
    // a whole.
    EXPECT_EQ(saved.SeVolume, 5);
    EXPECT_EQ(saved.VoiceVolume, 0);
    EXPECT_FALSE(saved.SkillVibration);
    // The stored option has the opposite sense of the switch: turning the support skill display
    // off stores that it is skipped.
    EXPECT_TRUE(saved.SkipSupportDirection);
}

// The sample compares the earlier volume, a share of full, with the new step.
TEST_F(PauseFlowTest, TheEffectSliderPlaysItsSampleOnAChangeOfWholeNumber) {
    UIGameMain& hud = startPlay();
    pressPause(hud);
    UIPopupPause& pause = popup();
    // Counts all samples since the play began, so each move compares the count before and after
    // it.
    const auto samples = [this] {
        return std::count(presets.begin(), presets.end(), Sound::MainPuzzle::SeGameStart);
    };
    struct Move {
        float to;
        int samples;
    };
    // The moves run on one slider, each from where the last one ended, so their order matters.
    // Going from 3 to 0 plays nothing, while going from 0 to 1 plays the sample once.
    const Move moves[] = {{7.0f, 1}, {3.0f, 1}, {0.0f, 0}, {1.0f, 1}, {10.0f, 1}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.to);
        const auto before = samples();
        pause.seSlider->SetValue(move.to);
        EXPECT_EQ(samples() - before, move.samples);
    }
}

TEST_F(PauseFlowTest, NoOnTheStopConfirmationClosesOnlyTheConfirmation) {
    UIGameMain& hud = startPlay();
    pressPause(hud);
    UIPopupPause& pause = popup();
    pause.Frame()->ButtonNo().Press();
    stepUntil([&pause] { return pause.StopConfirmation() != nullptr; }, 30);
    ASSERT_NE(pause.StopConfirmation(), nullptr);
    // The pause popup stays open beneath the confirmation, but its controls are locked until the
    // confirmation has been answered.
    EXPECT_FALSE(pause.seSlider->IsInteractable());
    pause.StopConfirmation()->ButtonNo().Press();
    // Gives the confirmation time to close. The steps go on although the engine time stands at 0.
    for (int i = 0; i < 30; ++i) {
        step();
    }
    ASSERT_NE(UIPopupPause::Current(), nullptr);
    EXPECT_TRUE(pause.seSlider->IsInteractable());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the time stays stopped";
    EXPECT_FALSE(UIPopupPause::IsSuspend());
}

TEST_F(PauseFlowTest, AConfirmedStopRequestsTheSummaryAndTheBoostCountThenOpensThePreGame) {
    UIGameMain& hud = startPlay();
    // Counted before the pause, so the requests that started the play are left out of the
    // comparison below.
    const size_t before = sentPaths().size();
    pressPause(hud);
    UIPopupPause& pause = popup();
    pause.Frame()->ButtonNo().Press();
    stepUntil([&pause] { return pause.StopConfirmation() != nullptr; }, 30);
    pause.StopConfirmation()->ButtonYes().Press();
    // Waits for both requests and the scene change. If the arrival never comes, the message lists
    // the texts of the open dialogs.
    EXPECT_TRUE(stepUntil([] { return arrivedAt("PreGame"); }, 900)) << ::testing::PrintToString(DialogTexts());
    EXPECT_TRUE(UIPopupPause::IsSuspend()) << "held until the next stage start";
    // The order is part of the check: the summary after the puzzle is requested first and the
    // boost count second.
    EXPECT_EQ(apiPaths(before), (std::vector<std::string>{"/api/home/get_basic_data_after_puzzle",
                                                    "/api/cheering_boost/select_cheering_boost_count"}));
    const Arrival& arrival = ArrivalController::arrivals.back();
    EXPECT_EQ(arrival.page, PuzzleStopPath::PreGamePage);
    // The arrival holds its arguments under a base type, so a null result here would mean that the
    // stop passed some other kind of arguments.
    auto args = std::dynamic_pointer_cast<PuzzleStopPath::PreGameArgs>(arrival.args);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->GameMode, Mode::Mission);
    ASSERT_NE(args->BoostList, nullptr);
}

TEST_F(PauseFlowTest, AStopTheServerRefusesLeavesThroughTheErrorDialogToHome) {
    for (const char* refused :
         {"/api/home/get_basic_data_after_puzzle", "/api/cheering_boost/select_cheering_boost_count"}) {
        SCOPED_TRACE(refused);
        // An arrival left from the first round would let the wait for home succeed at once in the
        // second.
        ArrivalController::arrivals.clear();
        // The error code 7 returns in the dialog text, where the notice is built with the same
        // number.
        sample(refused, {{"errors", {{{"domain", "d"}, {"code", 7}, {"field", ""}, {"reason", "r"}}}}});
        UIGameMain& hud = startPlay();
        pressPause(hud);
        popup().Frame()->ButtonNo().Press();
        // Looks the popup up afresh on each step and does not hold a reference, so the wait copes
        // with there being none yet.
        stepUntil([] { return UIPopupPause::Current() && UIPopupPause::Current()->StopConfirmation(); }, 30);
        popup().StopConfirmation()->ButtonYes().Press();
        const std::string notice = Solvane::Localize::T::Get()->GetString("Network_0015", 7);
        ASSERT_TRUE(stepUntil([&notice] { return !DialogTexts().empty() && DialogTexts().back() == notice; }, 900));
        Dialogs().back()->BottomClose().Press();
        EXPECT_TRUE(stepUntil([] { return arrivedAt("Home"); }, 900));
        EXPECT_FALSE(arrivedAt("PreGame"));
        // Puts the normal answer back, so in the second round only the second request is refused.
        sample(refused);
    }
}

TEST_F(PauseFlowTest, StoppingInTheBeginnerTutorialOnlyAdvancesTheStepAndGoesHome) {
    answer("/api/tutorial/update_user_tutorial_data", {{"payload", {{"updateUserTutorialData", true}}}});
    UIGameMain& hud = startPlay();
    // Changed only after the play has started, so the scene begins as a normal one and the stop
    // alone sees the unfinished tutorial.
    DataManager::Instance().Tutorial().IsTutorialEnd = false;
    const size_t before = sentPaths().size();
    pressPause(hud);
    popup().Frame()->ButtonNo().Press();
    stepUntil([] { return UIPopupPause::Current() && UIPopupPause::Current()->StopConfirmation(); }, 30);
    popup().StopConfirmation()->ButtonYes().Press();
    EXPECT_TRUE(stepUntil([] { return arrivedAt("Home"); }, 900));
    // The tutorial update is the only request: neither the summary nor the boost count is asked
    // for on this way out.
    EXPECT_EQ(apiPaths(before), std::vector<std::string>{"/api/tutorial/update_user_tutorial_data"});
    EXPECT_FALSE(arrivedAt("PreGame"));
}

// The pre-game the stop returns to, by the play's mode.
TEST_F(PauseFlowTest, TheStopOpensThePreGameOfEachMode) {
    using Target = PuzzleStopPath::PreGameArgs::EFirstTargetUI;
    struct Case {
        Mode mode;
        Mode argsMode;
        Target target;
        bool secret;
    };
    // Most modes return as themselves. The macaron bonus stage goes back to the macaron mode it
    // belongs to, and mission, secret and extra share the plain pre-game target, with secret alone
    // marked as a result.
    const Case cases[] = {
        {Mode::ScoreAttack, Mode::ScoreAttack, Target::ScoreAttack, false},
        {Mode::Macaron, Mode::Macaron, Target::EventMacaron, false},
        {Mode::MacaronBonusStage, Mode::Macaron, Target::EventMacaron, false},
        {Mode::Tower, Mode::Tower, Target::EventTower, false},
        {Mode::Mission, Mode::Mission, Target::PreGame, false},
        {Mode::Secret, Mode::Secret, Target::PreGame, true},
        {Mode::Extra, Mode::Extra, Target::PreGame, false},
    };
    auto music = std::make_shared<Brevant::App::ClientData::Music>(Brevant::App::ClientData::Music::StageRow{});
    auto boost = std::make_shared<PuzzleStopPath::PreGameArgs::BoostCount>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto args = PuzzleStopPath::PreGameArgsFor(c.mode, music, boost, StageType::Normal);
        ASSERT_NE(args, nullptr);
        EXPECT_EQ(args->GameMode, c.argsMode);
        EXPECT_EQ(args->FirstTargetUI, c.target);
        EXPECT_EQ(args->IsResult, c.secret) << "only a secret stage returns as a result";
        // Compares pointers: the arguments must carry the very music and boost objects that were
        // passed in.
        EXPECT_EQ(args->Music, music);
        EXPECT_EQ(args->BoostList, boost);
    }
    // A play without a mode has no pre-game to return to, so the result is null and a caller has
    // to check for it.
    EXPECT_EQ(PuzzleStopPath::PreGameArgsFor(Mode::None, music, boost, StageType::Normal), nullptr);
    DataManager::Instance().Tutorial().IsTutorialStageEnd = false;
    auto tutorial = PuzzleStopPath::PreGameArgsFor(Mode::Mission, music, boost, StageType::Normal);
    // Until the tutorial stage is cleared, the stage passed in is replaced by the tutorial's own
    // mission stage.
    EXPECT_EQ(tutorial->Music->Id(), Tutorial::TutorialMissionStageId);
}

// The option switches sound as a choice when they go on and as a step back when they go off, through the
// sound manager the application starts with the sound it carries; the popup setting them to the stored
// options as it opens plays none of them.
TEST_F(PauseFlowTest, ThePauseOptionsSwitchesSoundWhenTurnedButNotAsThePopupSetsThem) {
    using Brevant::Core::Manager::SoundManager;
    // The sound is carried in before the manager starts, so the cues have clips to play when they
    // are first asked for.
    AssetsTests::CarryBuiltInSound();
    Engine::SceneObject::Create("root")->AddComponent<SoundManager>();
    SoundManager::Startup(Engine::SceneObject::Create("sound"));
    UIGameMain& hud = startPlay();
    size_t seen = 0;
    // Returns the clips recorded since the last call and moves the mark forward, so each call
    // reports a play only once.
    const auto newPlays = [&seen] {
        const std::vector<Engine::PlayRecord> plays = Engine::AudioOutput::RecordedPlays();
        std::vector<std::string> clips;
        for (size_t i = seen; i < plays.size(); ++i) {
            clips.push_back(plays[i].clip);
        }
        seen = plays.size();
        return clips;
    };
    // Plays a cue and names the clip it used. Taking the new plays here also keeps this trial out
    // of the later checks.
    const auto clipOf = [&newPlays](Sound::MainPreset cue) {
        SoundManager::PlayPreset(cue);
        const std::vector<std::string> clips = newPlays();
        return clips.empty() ? std::string() : clips.front();
    };
    ASSERT_FALSE(clipOf(Sound::MainPreset::SeSelect).empty()) << "the carried sound plays the choice";
    const std::string back = clipOf(Sound::MainPreset::SeCancel);
    ASSERT_FALSE(back.empty()) << "and the step back";
    pressPause(hud);
    // The condition is never true, so this simply runs five frames, enough for any sound of the
    // opening to be recorded.
    stepUntil([] { return false; }, 5);
    EXPECT_TRUE(newPlays().empty()) << "opening sets the switches silently";
    Engine::ToggleWidget& supportSkill = *popup().supportSkillToggle;
    const bool wasOn = supportSkill.IsOn();
    // Turned over and back, which plays both cues whatever the stored option was and leaves the
    // switch as it was found.
    supportSkill.SetIsOn(!wasOn);
    supportSkill.SetIsOn(wasOn);
    // The choice's cue takes its clips in turn, so only the step back's clip is known beforehand.
    const std::vector<std::string> turned = newPlays();
    ASSERT_EQ(turned.size(), 2u);
    // If the switch was on, the first turn went off and played the step back at index 0. If it was
    // off, the second turn did, at index 1.
    EXPECT_EQ(turned[wasOn ? 0 : 1], back);
    EXPECT_NE(turned[wasOn ? 1 : 0], back) << "the choice";
}

}  // namespace PauseFlowTests
}  // namespace
