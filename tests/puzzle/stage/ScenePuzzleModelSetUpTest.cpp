/*
 * Checks what ScenePuzzleModel binds and starts in Init and takes back in Dispose. Most tests
 * build the model through NewModel, over a board placed by the fixture, then step it with OnUpdate
 * and read what the fixture or their own delegates recorded. Clock, skill hook, viewer mode and
 * tutorial state are shared beyond one model. Tests that go through several cases therefore mostly
 * restart the session for each, set the shared state before the model is made, and dispose the
 * model before the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/LocalizeConfigManager.h"
#include "player/DataManager.h"
#include "player/PlayerRequests.h"
#include "player/missions/MusicMission.h"
#include "player/result/Missions.h"
#include "player/stages/Music.h"
#include "player/teams/Unit.h"
#include "player/tutorial/Tutorial.h"
#include "puzzle/skills/SkillPatternBuilder.h"
#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/timers/GameTimer.h"
#include "puzzle/stage/tutorial/TutorialBoard.h"
#include "puzzle/view/PuzzleMissionTutorialView.h"
#include "support/TestCatalogs.h"

namespace {
namespace ScenePuzzleModelSetUpTests {

using namespace Brevant::Scenes::Puzzle;
using Model = ScenePuzzleModel;
using EActionType = MissionBase::EActionType;
using Event = MissionMng::stMissionEventParam;
using TutorialPopup = Brevant::App::ClientData::TutorialPopup;

// A model over a placed board, with the stage 101 and a record of its mission events.
class ScenePuzzleModelSetUpTest : public StageTests::PlacedBoardFixture {
protected:
    // `before` runs on the model just ahead of Init, for fields that Init has to find already set.
    // With `boardSetUp` false the board comes without members, so that the model sets it up
    // itself.
    Model& NewModel(const std::function<void(Model&)>& before = nullptr,
                    std::function<void()> didLoad = nullptr, bool boardSetUp = true) {
        Board& board = NewBoard(1700000000, 0, nullptr, boardSetUp);
        // This destroys the model of an earlier call, which the test should have disposed by then.
        model_ = std::make_unique<Model>();
        Brevant::Data::TypeMap::MasterData::StageMst stage;
        stage.stageMstId = 101;
        model_->Music = std::make_shared<Brevant::App::ClientData::Music>(stage);
        // Bound ahead of Init, so that events sent during the set-up are recorded too.
        model_->MissionExcFunc = [this](const Event& event) { events.push_back(event); };
        if (before) {
            before(*model_);
        }
        model_->Init(&board, std::move(didLoad));
        return *model_;
    }

    // Counts the recorded events of one type. It hides the fixture's Count, which counts pieces on
    // the board.
    int Count(EActionType type) const {
        int count = 0;
        for (const Event& event : events) {
            count += event.type == type ? 1 : 0;
        }
        return count;
    }

    // A score mission for stage 101, the stage NewModel gives the model, with the given id for
    // both the row and the mission.
    static std::shared_ptr<Brevant::App::ClientData::Mission::MusicMission> StageMission(int32_t missionId) {
        Brevant::Data::TypeMap::MasterData::MissionStageMst row;
        row.missionStageMstId = missionId;
        row.stageId = 101;
        row.missionId = missionId;
        row.actionTarget = R"({"value":{"score":10}})";
        return Brevant::App::ClientData::Mission::MusicMission::FromMst(row);
    }

    std::unique_ptr<Model> model_;
    // Grows over the whole test; NewModel doesn't empty it.
    std::vector<Event> events;
};

TEST_F(ScenePuzzleModelSetUpTest, TheBoardsEffectHooksReachTheScenesDelegates) {
    struct Case {
        const char* name;
        std::function<void(Model&, int&)> listen;
        std::function<void(Board&)> fire;
    };
    const Engine::Vec3 at{3.0f, 4.0f, 0.0f};
    // Each case pairs a listener on the model's delegate with a call of the board's hook. A
    // listener adds 1 only if the arguments arrive unchanged, so a position or flag lost on the
    // way leaves `heard` at 0.
    const std::vector<Case> cases = {
        {"bomb made",
         [at](Model& m, int& heard) {
             m.BombCrateEfxFunc = [&heard, at](Engine::Vec3 p) { heard += p == at; };
         },
         [at](Board& b) { b.BombCreateEfxFunc(at); }},
        {"erase",
         [at](Model& m, int& heard) {
             m.DeleteEfxFunc = [&heard, at](EffectManager::E_Effect, Engine::Vec3 p, bool bySkill) {
                 heard += p == at && bySkill;
             };
         },
         [at](Board& b) { b.DeleteEfxFunc(EffectManager::E_Effect::eBomcCreate, at, true); }},
        {"light sphere",
         [at](Model& m, int& heard) {
             m.LightSphereEfxFunc = [&heard, at](bool leader, Engine::Vec3 p, int32_t n) {
                 heard += leader && p == at && n == 7;
             };
         },
         [at](Board& b) { b.LightSphereEfxFunc(true, at, 7); }},
        {"coin",
         [at](Model& m, int& heard) { m.CoinEfxFunc = [&heard, at](Engine::Vec3 p) { heard += p == at; }; },
         [at](Board& b) { b.CoinEfxFunc(at); }},
        {"skill emphasis",
         [at](Model& m, int& heard) {
             m.SkillEmphasisEfxFunc = [&heard, at](EffectManager::E_SkillEmphasisEffect, Engine::Vec3 p,
                                                   Engine::Transform*) { heard += p == at; };
         },
         [at](Board& b) { b.SkillEmphasisEfxFunc(EffectManager::E_SkillEmphasisEffect{}, at, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int heard = 0;
        Model& model = NewModel();
        ASSERT_TRUE(static_cast<bool>(c.fire)) << "the board's hook is bound";
        c.fire(*board_);  // unbound on the model: skipped
        // The listener is set after Init and is still heard, so the board's hook has to look up
        // the model's delegate at each call and not keep a copy from the set-up.
        c.listen(model, heard);
        c.fire(*board_);
        EXPECT_EQ(heard, 1);
        model.Dispose();
    }
}

TEST_F(ScenePuzzleModelSetUpTest, TheModelSetsUpABoardWithThePlaysTeamUnlessItsOwnerDid) {
    struct Case {
        const char* name;
        bool ownerSetUp;
        std::vector<int32_t> members;
    };
    // In the first case the board's members come from the team, in the second from the ids that
    // NewBoard passed to the board's Init.
    for (const Case& c :
         std::vector<Case>{{"a fresh board takes the team", false, {10001101, 10001102, 10001103}},
                           {"a board set up already is kept", true, {101, 102, 103}}}) {
        SCOPED_TRACE(c.name);
        RestartSession();
        Model& model = NewModel(
            [](Model& m) {
                m.Unit = std::make_shared<Brevant::App::ClientData::Unit>();
                // The members get 40, 80 and 120, so no two share a bonus and a piece scored with
                // the wrong member's figures can show up.
                int32_t bonus = 0;
                for (auto* member : m.Unit->Members) {
                    member->SetTeamBonus(bonus += 40);
                }
            },
            nullptr, c.ownerSetUp);
        EXPECT_EQ(board_->Members(), c.members);
        // The leader is the first member of the board, whichever side set it up.
        EXPECT_EQ(model.LeaderMemberId(), c.members.front());
        if (!c.ownerSetUp) {
            // Each piece is worth its member's final score and shows its member's character.
            for (const auto* member : model.Unit->Members) {
                // A new piece is made for each member, since the board starts without a first
                // fill.
                const BlockItem* piece = board_->CreateBlock(member->MemberId(), {0.0f, 0.0f});
                ASSERT_NE(piece, nullptr);
                EXPECT_EQ(piece->BaseScore(), member->FinalScore()) << member->MemberId();
                EXPECT_EQ(piece->PersonalID(), member->PersonalId()) << member->MemberId();
            }
        }
        model.Dispose();
        // The model is let go before the next round restarts the session beneath it.
        model_.reset();
    }
}

TEST_F(ScenePuzzleModelSetUpTest, TheDeveloperOverlayHearsEachFrameOutsideTheSkillPreview) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer);
        RestartSession();
        // Set before the model is made, because the mode is a static setting and not a part of the
        // model.
        AppData::SetIsSkillViewerMode(viewer);
        std::vector<PuzzleDebugFigures> frames;
        Model& model = NewModel([&frames](Model& m) {
            m.debugView = [&frames](const PuzzleDebugFigures& figures) { frames.push_back(figures); };
        });
        // Two updates must give two reports in a play and none in the skill preview.
        model.OnUpdate(FrameTime::Current(), false);
        model.OnUpdate(FrameTime::Current(), false);
        ASSERT_EQ(frames.size(), viewer ? 0u : 2u);
        if (!viewer) {
            EXPECT_NE(frames.back().text.find("Score 0"), std::string::npos) << frames.back().text;
            // The rest time and the rate describe the same combo from two sides: at a rate of
            // 0.25, three quarters of the length are left.
            EXPECT_FLOAT_EQ(frames.back().comboRestTime,
                            frames.back().comboLength * (1.0f - frames.back().comboRate));
        }
        model.Dispose();
        model_.reset();
        // The mode is static and would otherwise carry over into whatever runs next.
        AppData::SetIsSkillViewerMode(false);
    }
}

TEST_F(ScenePuzzleModelSetUpTest, ASkillsShowtimeEntersOnceAndCountsAgainWhileItRuns) {
    Model& model = NewModel();
    // Holds a reference to the builder's own function, not a copy, so after Dispose it stands for
    // the emptied hook.
    const auto& force = SkillPatternBuilder::Instance().ForceEnterFeverFunc;
    ASSERT_TRUE(static_cast<bool>(force));
    // Both later checks measure from this point: a second entry would read 6 seconds instead of 3.
    const float leftBefore = model.GameTimerPastTime();

    force();
    model.OnUpdate(FrameTime::Current(), false);
    EXPECT_TRUE(model.IsFeverMode());
    EXPECT_EQ(Count(EActionType::ShowTime), 1);
    EXPECT_FLOAT_EQ(model.GameTimerPastTime() - leftBefore, 3.0f) << "the entry's three seconds";

    force();
    model.OnUpdate(FrameTime::Current(), false);
    EXPECT_EQ(Count(EActionType::ShowTime), 2) << "a running showtime counts again";
    EXPECT_FLOAT_EQ(model.GameTimerPastTime() - leftBefore, 3.0f) << "no second entry";
    model.Dispose();
    // The builder is a shared instance and outlives the model, so Dispose has to take the hook
    // back; a later call would otherwise reach a model that is gone.
    EXPECT_FALSE(static_cast<bool>(SkillPatternBuilder::Instance().ForceEnterFeverFunc));
}

TEST_F(ScenePuzzleModelSetUpTest, TheShowtimeMusicAndTheClockFollowTheKindOfPlay) {
    struct Case {
        const char* name;
        bool viewer;
        bool tutorialOver;
        int32_t showtimeMusic;
        bool tutorialClock;
        float length;
    };
    // The columns after the two switches give the music of the showtime, whether the clock is a
    // tutorial clock, and its length in seconds. An ordinary play uses the id of its own stage,
    // 101, and only the beginner tutorial has the tutorial clock.
    const std::vector<Case> cases = {
        {"a play after the tutorial", false, true, 101, false, 60.0f},
        {"the beginner tutorial", false, false, Brevant::App::ClientData::Tutorial::TutorialStageId, true,
         999.0f},
        {"the skill viewer", true, true, 0, false, 999.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartSession();
        // Set after the restart and before the model is made, so that Init finds the kind of play
        // it has to set up.
        tutorialEnded = c.tutorialOver;
        AppData::SetIsSkillViewerMode(c.viewer);
        // Left over by an earlier tutorial play.
        GameTimer::SetIsTutorial(true);
        Model& model = NewModel();
        EXPECT_EQ(GameTimer::IsTutorial(), c.tutorialClock);
        EXPECT_FLOAT_EQ(model.Timer().Max(), c.length);
        // Drops what the set-up asked for, so that the last entry can only come from the showtime.
        music.clear();
        SkillPatternBuilder::Instance().ForceEnterFeverFunc();
        model.OnUpdate(FrameTime::Current(), false);
        // Stops the test here if nothing was played, since back() on an empty list is undefined.
        ASSERT_FALSE(music.empty());
        EXPECT_EQ(music.back().first, c.showtimeMusic);
        model.Dispose();
        AppData::SetIsSkillViewerMode(false);
    }
}

TEST_F(ScenePuzzleModelSetUpTest, TheBeginnerTutorialFillsItsGaugeQuicklyAndHandsItsBoardThePlaysHooks) {
    tutorialEnded = false;
    auto& tutorial = Brevant::Core::Manager::DataManager::Instance().Tutorial();
    // Built by hand instead of through NewModel, because the script needs the board before the
    // model exists and the model gets neither a stage nor a mission delegate here.
    Board& board = NewBoard();
    PuzzleMissionTutorialView missionView;
    TutorialBoard script(board, tutorial);
    script.missionTutorialView = &missionView;
    std::vector<std::pair<bool, bool>> buttons;
    // Declared after the script and its view, so it is destroyed before them.
    Model model;
    model.tutorialBoard = &script;
    model.BtnEnableFunc = [&buttons](bool pause, bool fan) { buttons.emplace_back(pause, fan); };
    model.Init(&board);
    // Exactly one call during Init, with pause on and the fan button off.
    EXPECT_EQ(buttons, (std::vector<std::pair<bool, bool>>{{true, false}})) << "the set-up's buttons";
    // Init gives the script this check, and it answers false as long as no showtime has been
    // entered.
    ASSERT_TRUE(static_cast<bool>(script.IsEnterShowTimeCheckFunc));
    EXPECT_FALSE(script.IsEnterShowTimeCheckFunc());
    EXPECT_EQ(MissionMng::Instance().GetCurrentMusicMission(), nullptr) << "no mission in the tutorial";
    // The gauge takes points only while this switch is on.
    SkillConductor::SetIsEnableAddGuage(true);
    // One unit short of ten pieces' worth must not be enough; the single unit added below fills
    // the gauge.
    model.Scoring().addSkillCounter(10 * SkillConductor::GuageExpand - 1, SkillConductor::AddMethodOption::None);
    EXPECT_FALSE(model.IsSkillEnable());
    model.Scoring().addSkillCounter(1, SkillConductor::AddMethodOption::None);
    EXPECT_TRUE(model.IsSkillEnable()) << "ten pieces' worth fill the tutorial's gauge";
    model.Dispose();
    // The script lives longer than the model's play, so Dispose has to empty the hooks it gave to
    // it.
    EXPECT_FALSE(static_cast<bool>(script.BtnEnableFunc));
}

TEST_F(ScenePuzzleModelSetUpTest, TheFirstTutorialStageExplainsTheSkillOnceWhenTheGaugeFills) {
    std::vector<std::function<void()>> dialogs;
    struct Case {
        const char* name;
        bool stagePlaying;
        int32_t missionId;
        bool opens;
    };
    // Two things must hold for the help to open: a tutorial stage is being played and its mission
    // is number 1. The other two cases each break one of them.
    for (const Case& c : std::vector<Case>{{"the first tutorial stage", true, 1, true},
                                           {"another tutorial stage", true, 2, false},
                                           {"no tutorial stage", false, 1, false}}) {
        SCOPED_TRACE(c.name);
        RestartSession();
        dialogs.clear();
        // Installed again in each round, after the session has been restarted.
        Solvane::Localize::LocalizeConfigManager::SetConfig(std::make_shared<TestSupport::TestCatalogs>(
            std::string(BREVANT_CONTENT_DIR) + "/streaming/locales"));
        // Stands in for the help dialog: it opens nothing and keeps the quit callback, which the
        // test calls later to close the dialog.
        Brevant::App::ClientData::PlayerRequests::Current().openTutorialHelp =
            [&dialogs](bool, auto, std::function<void()> onQuit) { dialogs.push_back(std::move(onQuit)); };
        auto& tutorial = Brevant::Core::Manager::DataManager::Instance().Tutorial();
        tutorial.IsTutorialStagePlaying = c.stagePlaying;
        PuzzleMissionTutorialView missionView;
        Board& board = NewBoard();
        TutorialBoard script(board, tutorial);
        script.missionTutorialView = &missionView;
        // The script and the missions have to be in place before Init, so they are set in the
        // `before` step.
        Model& model = NewModel([&](Model& m) {
            m.tutorialBoard = &script;
            m.Missions =
                Brevant::App::GameResult::Missions(StageMission(c.missionId), nullptr, nullptr, false);
        });
        // Switched on first, so that a false further down can only come from the dialog.
        Timer::SetIsTimerUpdate(true);
        // With a cost of 1, a single GuageExpand fills the gauge.
        model.Skill().Init(nullptr, 1);
        SkillConductor::SetIsEnableAddGuage(true);
        model.Scoring().addSkillCounter(SkillConductor::GuageExpand, SkillConductor::AddMethodOption::None);
        ASSERT_TRUE(model.IsSkillEnable());

        // The gauge is still full at the second update, so this also shows that a full gauge alone
        // doesn't open the help again.
        model.OnUpdate(FrameTime::Current(), false);
        model.OnUpdate(FrameTime::Current(), false);
        ASSERT_EQ(dialogs.size(), c.opens ? 1u : 0u) << "once, the gauge still full";
        // The timers stand still while the help is open and run on in the cases without it.
        EXPECT_EQ(Timer::IsTimerUpdate(), !c.opens);
        if (c.opens) {
            // Marks the help as closed before its quit callback runs; the callback then starts the
            // timers again and the mission view shows the skill popup.
            Brevant::App::ClientData::Tutorial::SetIsOpend(false);
            dialogs.front()();
            EXPECT_TRUE(Timer::IsTimerUpdate());
            EXPECT_EQ(missionView.Shown(), std::vector<TutorialPopup>{TutorialPopup::MissionStage1Skill});
            // One more update with the help closed and the gauge untouched must not open it a
            // second time.
            model.OnUpdate(FrameTime::Current(), false);
            EXPECT_EQ(dialogs.size(), 1u);
        }
        model.Dispose();
        model_.reset();
    }
}

TEST_F(ScenePuzzleModelSetUpTest, LoadingRunsOnTheGlobalHostAndEndsInDidLoad) {
    struct Case {
        const char* name;
        bool viewer;
        bool tutorialOver;
        size_t routines;
    };
    for (const Case& c :
         std::vector<Case>{{"a play loads on the global host", false, true, 1},
                           {"the viewer after the tutorial loads too", true, true, 1},
                           {"a skill preview in the tutorial loads nothing", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        // Makes the fixture keep the global routines in `globalRoutines`, so that the test can run
        // them itself and see the state before loading ends.
        holdGlobalRoutines = true;
        RestartSession();
        // Leaves only routines that the model starts.
        globalRoutines.clear();
        tutorialEnded = c.tutorialOver;
        AppData::SetIsSkillViewerMode(c.viewer);
        int loaded = 0;
        Model& model = NewModel(nullptr, [&loaded] { ++loaded; });
        ASSERT_EQ(globalRoutines.size(), c.routines);
        // Without a routine, didLoad has been called by the time Init returns; otherwise it has to
        // wait for the routine.
        EXPECT_EQ(loaded, c.routines == 0 ? 1 : 0);
        for (const auto& routine : globalRoutines) {
            // Runs the routine to its end in one go, which works because it has nothing to wait
            // for here.
            while (routine->MoveNext()) {
            }
        }
        // Also holds for the case without a routine, so didLoad is called once and not twice.
        EXPECT_EQ(loaded, 1) << "no loader is busy";
        model.Dispose();
        model_.reset();
        AppData::SetIsSkillViewerMode(false);
    }
    // Later sessions of this fixture should not hold their routines back.
    holdGlobalRoutines = false;
}

TEST_F(ScenePuzzleModelSetUpTest, DisposeLetsTheVoicesGoAndClearsEveryDelegate) {
    struct Case {
        const char* name;
        bool tutorialOver;
        bool ended;
        std::vector<int32_t> released;
    };
    // The beginner tutorial has a fixed team, so its voices are expected from this list and not
    // from the board.
    const std::vector<int32_t> tutorialMembers(PuzzleDefine::TutorialMemberIds.begin(),
                                               PuzzleDefine::TutorialMemberIds.end());
    // The first two cases expect 101, 102 and 103, the ids the board was set up with, although the
    // model has a team of its own.
    for (const Case& c : std::vector<Case>{{"a play cut short", true, false, {101, 102, 103}},
                                           {"a play run to its end", true, true, {101, 102, 103}},
                                           {"the beginner tutorial", false, false, tutorialMembers}}) {
        SCOPED_TRACE(c.name);
        RestartSession();
        tutorialEnded = c.tutorialOver;
        Model& model =
            NewModel([](Model& m) { m.Unit = std::make_shared<Brevant::App::ClientData::Unit>(); });
        if (c.ended) {
            // One second past the clock's full length ends the play, and that alone makes the
            // release a delayed one.
            model.Timer().Update(model.Timer().Max() + 1.0f);
        }
        // Bound to empty functions, so that the checks after Dispose show a delegate being cleared
        // and not one that was never set. NewModel has bound MissionExcFunc already.
        model.UpdateCoinCounterFunc = [](int32_t) {};
        model.SdCharaAnimFunc = [](const std::string&, auto, auto, int32_t) {};
        // Voices let go during the set-up must not count.
        releasedVoices.clear();
        model.Dispose();
        std::vector<int32_t> released;
        for (const auto& [member, delayed] : releasedVoices) {
            released.push_back(member);
            EXPECT_EQ(delayed, c.ended) << member;
        }
        // Compares the order as well as the ids.
        EXPECT_EQ(released, c.released);
        EXPECT_FALSE(static_cast<bool>(model.MissionExcFunc));
        EXPECT_FALSE(static_cast<bool>(model.UpdateCoinCounterFunc));
        EXPECT_FALSE(static_cast<bool>(model.SdCharaAnimFunc));
        model_.reset();
    }
    // NewModel sets no team by itself, so this model has none and Dispose must cope with that.
    Model& teamless = NewModel();
    releasedVoices.clear();
    teamless.Dispose();
    EXPECT_TRUE(releasedVoices.empty()) << "no team, no voices";
}

}  // namespace ScenePuzzleModelSetUpTests
}  // namespace
