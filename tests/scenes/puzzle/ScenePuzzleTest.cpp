#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>

#include "devtools/DebugView.h"
#include "devtools/HeadlessSkillPress.h"
#include "engine/animation/StateAnimator.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/LayoutRect.h"
#include "foundation/config/ApplicationVariables.h"
#include "foundation/data/Crypto.h"
#include "player/DataManager.h"
#include "player/PlayerRequests.h"
#include "player/prefs/GameOption.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tutorial/TutorialBoard.h"
#include "puzzle/view/ChainEffectManager.h"
#include "puzzle/view/EffectManager.h"
#include "puzzle/view/ScenePuzzleView.h"
#include "puzzle/view/effects/DirectionAnimController.h"
#include "puzzle/view/effects/SkillAnimController.h"
#include "puzzle/view/effects/StageBgView.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"
#include "puzzle/view/popup/UIPopupPause.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "scenes/puzzle/PuzzleSceneFixture.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace ScenePuzzleTests {

using namespace PuzzleSceneTests;
using Brevant::Scenes::Puzzle::UIGameMain;
using Brevant::Scenes::Puzzle::UIPopupPause;
using Brevant::Scenes::Puzzle::PuzzleDefine;
using Brevant::Scenes::Puzzle::UIPopupEncoreConfirm;
using Brevant::Scenes::Puzzle::SkillConductor;

// Ten-second plays.
class ScenePuzzleTest : public PuzzleSceneFixture {
protected:
    void SetUp() override {
        PuzzleSceneFixture::SetUp();
        Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetGameTime(10.0f);
    }

    static int count(const UIGameMain& hud, const std::string& call) { return hud.Calls().Count(call); }

    // The boost items' rows: the time boost (effect kind 1) and the encore ticket at 5 jewels.
    static void fillItemMasters() {
        using namespace Brevant::Data::TypeMap::MasterData;
        ItemMst timePlus;
        timePlus.itemMstId = 302;
        timePlus.itemCategory = 3;
        ItemMst encore;
        encore.itemMstId = 701;
        encore.itemCategory = 7;
        encore.jewel = 5;
        fill(ItemMasterTables::Current().items, std::vector<ItemMst>{timePlus, encore});
        ItemEffectMst effect;
        effect.ItemEffectMstId = static_cast<std::int32_t>(PuzzleDefine::EPuzzleItem::eTimePlus);
        effect.itemMstId = 302;
        effect.itemEffect = R"({"addTime":5})";
        fill(ItemMasterTables::Current().itemEffects, std::vector<ItemEffectMst>{effect});
    }

    int shuffles() const { return static_cast<int>(std::count(presets.begin(), presets.end(), Sound::MainPuzzle::SeShuffle)); }

    // A finger down on the middle of the display's button and up a frame later, as the stand-in's are.
    static void tapButton(const Engine::Component* button) {
        ASSERT_NE(button, nullptr);
        const auto corners = Engine::LayoutRect::Ensure(button->GetSceneObject())->WorldCorners();
        const Engine::Vec2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Engine::Input::InjectTouchDown(1, at.x, at.y);
        step();
        Engine::Input::InjectTouchUp(1, at.x, at.y);
        // The click follows the button's release.
        for (int frame = 0; frame < 3; ++frame) {
            step();
        }
    }

    // The leader's first card: one of the leader's own character (201) with an erasing special skill of a
    // 25-second cool-down, as the sample player's leader wears.
    static void wearSpecialSkillCard(Brevant::App::ClientData::Unit& unit) {
        using namespace Brevant::Data::TypeMap::MasterData;
        CardMst card;
        card.cardMstId = 10002010035;
        card.cardPersonalId = 201;
        card.rarity = 5;
        card.specialSkillMstId = 105;
        fill(CardMasterTables::Current().cards, std::vector<CardMst>{card});
        CardSpecialSkillMst skill;
        skill.cardSpecialSkillMstId = 105;
        skill.skillLevel = 5;
        skill.type = 1;
        skill.name = "全消し";
        skill.coolTime = 25;
        skill.effectData = R"({"pickupType":1,"num":10,"skillRandomMin":1,"skillRandomMax":2,)"
                           R"("skillTargetMulti":[1,2],"skillTime":3.0})";
        skill.binaryMap = "FFFF";
        fill(CardMasterTables::Current().specialSkills, std::vector<CardSpecialSkillMst>{skill});
        CardPersonalMst fits;
        fits.cardPersonalMstId = 1;
        fits.cardPersonalId = 201;
        fits.personalMstId = 201;
        fill(CardMasterTables::Current().personals, std::vector<CardPersonalMst>{fits});
        Brevant::App::ClientData::UserCard::Record owned;
        owned.userCardId = 1;
        owned.cardMstId = card.cardMstId;
        owned.level = 1;
        auto worn = std::make_shared<Brevant::App::ClientData::UserCard>(owned);
        worn->slotId = Brevant::App::ClientData::Unit::SpecialSkillSlot;
        unit.LeaderUserCard = Brevant::App::ClientData::UserCardList{worn};
    }

    static void skipSupportDirection(bool skip) {
        Brevant::App::ClientData::Prefs::GameOption option;
        option.SkipSupportDirection = skip;
        Brevant::Core::Manager::KvsManager::Instance().SetData(option);
    }
};

TEST_F(ScenePuzzleTest, TheStartVoiceComesOneSecondOrTwoAndAHalfAfterTheStartDirectionBegins) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        skipSupportDirection(skip);
        ScenePuzzle& play = open(args(Mode::ScoreAttack));
        const Engine::Ref<Brevant::Scenes::Puzzle::ScenePuzzleView> view = play.puzzleView;
        ASSERT_TRUE(stepUntil([&] { return view->Calls().Count("PlayDirectionAnimReadyGo") > 0; }));
        int frames = 0;
        // Asked for: the small character reacting to the pieces linking at the start may drop it.
        const auto started = [&] {
            const auto& calls = view->Calls().Calls();
            return std::any_of(calls.begin(), calls.end(), [](const auto& call) {
                return call.operation == "PlayVoiceAndAnimation" &&
                       call.values.starts_with(
                           std::to_string(static_cast<int>(Sound::VoiceCuePreset::CvGameStart)) + ",");
            });
        };
        while (!started() && frames < 400) {
            step();
            ++frames;
        }
        ASSERT_TRUE(started());
        EXPECT_NEAR(frames * kDelta, skip ? PuzzleDefine::WaitForSkipDirection : PuzzleDefine::WaitForNonSkipDirection,
                    2 * kDelta);
        ASSERT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }));
        ArrivalController::arrivals.clear();
    }
}

// The developer read-out is made from its template only with the debug display switch in a debug build
// (the sanitizer builds are optimised ones, where it never shows), takes a frame's figures of the play and
// of the process while the play runs, and goes with the scene.
TEST_F(ScenePuzzleTest, TheDeveloperReadOutShowsExactlyWithTheDebugDisplaySwitchAndGoesWithThePlay) {
    using Brevant::Support::DebugView;
    for (const bool switchOn : {false, true}) {
        SCOPED_TRACE(switchOn);
        const bool shown = switchOn && Engine::Application::IsDebugBuild();
        Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetIsDebugDisp(switchOn);
        open(args(Mode::ScoreAttack));
        ASSERT_TRUE(stepUntil(playing));
        step();
        const std::vector<DebugView*> views = Engine::SceneObject::FindComponentsOfType<DebugView>();
        if (!shown) {
            EXPECT_TRUE(views.empty());
        } else {
            ASSERT_EQ(views.size(), 1u);
            const std::string figures = views[0]->_debug_MemoryText->Text();
            EXPECT_TRUE(std::regex_search(figures, std::regex(R"(^Memory \d+ KB / \d+ KB \(\d+\.\d%\)\n)")))
                << figures;
            EXPECT_NE(figures.find("\nFPS 60.0  Frame "), std::string::npos) << figures;
            EXPECT_NE(figures.find("\nTimer 11\nTouch 1"), std::string::npos) << figures;
            EXPECT_EQ(views[0]->_debug_ComboTimerText->Text().rfind("Combo : ", 0), 0u);
        }
        ASSERT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }));
        EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<DebugView>().empty());
        ArrivalController::arrivals.clear();
    }
}

// The scene places the built-in direction object: the ready-go holds the play for its own 1.2 s, and
// the skills' cut-ins can play their sounds from the start.
TEST_F(ScenePuzzleTest, TheReadyGoOfTheSceneDataHoldsThePlayForItsLength) {
    skipSupportDirection(true);
    ScenePuzzle& play = open(args(Mode::ScoreAttack));
    const Engine::Ref<Brevant::Scenes::Puzzle::ScenePuzzleView> view = play.puzzleView;
    ASSERT_TRUE(stepUntil([&] { return view->Calls().Count("PlayDirectionAnimReadyGo") > 0; }));
    ASSERT_NE(view->GetDirectionAnimCom(), nullptr) << "no direction object in the view";
    EXPECT_TRUE(SkillAnimController::HasPlaySoundFunc());
    int frames = 0;
    while (!playing() && frames < 400) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames * kDelta, 1.2f, 4 * kDelta);
    EXPECT_TRUE(view->GetDirectionAnimCom()->AnimEndFlg());
}

// The board effects come from the scene data: the pools are filled at the start, a piece's flare takes
// the looks of its chain level, and the spheres and flares a play fires come back or stay bound.
TEST_F(ScenePuzzleTest, APlayFillsItsEffectPoolsFromTheSceneData) {
    using Brevant::Scenes::Puzzle::ChainEffectManager;
    using Brevant::Scenes::Puzzle::EffectManager;
    ScenePuzzle& play = open(args(Mode::ScoreAttack));
    ASSERT_TRUE(stepUntil(playing));
    const EffectManager* effects = play.puzzleView->_effectManager.Get();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->_lightSphereEfxQueue.Count(), static_cast<size_t>(EffectManager::EfxPreChacheHigh));
    EXPECT_EQ(effects->_lightSphereCenterEfxQueue.Count(), static_cast<size_t>(EffectManager::EfxPreChacheHigh));
    EXPECT_NE(effects->CoinEffectData.effect, nullptr);
    EXPECT_EQ(effects->ExplosionDict.size(), 5u);
    const ChainEffectManager& flares = ChainEffectManager::Instance();
    const auto& options = Brevant::Scenes::Puzzle::PuzzleOptions::Current();
    EXPECT_EQ(flares.pickupSkillEffectList.size(),
              static_cast<size_t>(options.CreateBlockNum() + options.CachedBlockNum()));
    EXPECT_EQ(flares.flareList.size(), 6u) << "one look per chain level";
    for (const auto& look : flares.flareList) {
        EXPECT_TRUE(look.flare1 && look.flare2);
    }
    // Taps until the board has erased groups; the play must not fail in any frame on what it draws.
    ASSERT_TRUE(stepUntil([&] {
        scriptedTaps(play, 20);
        return !flares.Played().empty();
    }));
    EXPECT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }, 8000));
}

// The stage's background comes from the content under the view's background root, and follows showtime.
TEST_F(ScenePuzzleTest, APlayShowsItsStagesBackgroundFromTheContent) {
    // Where the pre-game's download put the played stage's background package.
    const std::filesystem::path built = std::filesystem::path(BREVANT_CONTENT_DIR) / "cdn/v1.0.0.0/Android/stagebg" /
                                        Brevant::Common::Utility::Crypto::Encrypto("stagebg20001001.dat");
    const std::filesystem::path cache = Solvane::Common::ApplicationVariables::temporaryCachePath();
    std::filesystem::create_directories(cache / "stagebg");
    std::filesystem::copy_file(built, cache / "stagebg" / built.filename(),
                               std::filesystem::copy_options::overwrite_existing);
    ScenePuzzle& play = open(args(Mode::ScoreAttack));
    ASSERT_TRUE(stepUntil(playing));
    const Brevant::Scenes::Puzzle::StageBgView* background = play.puzzleView->_stageBg.Get();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->animator.Get(), nullptr) << "the stage's background template was placed";
    EXPECT_EQ(background->animator->GetSceneObject()->GetTransform()->Parent(), background->stageBgRoot.Get());
}

TEST_F(ScenePuzzleTest, AFocusLossPressesPauseOneHundredthOfASecondLater) {
    ScenePuzzle& play = open(args(Mode::ScoreAttack));
    ASSERT_TRUE(stepUntil(playing));
    play.gameMain->RecordCalls(true);
    const UIGameMain& hud = *play.gameMain;
    Engine::Application::NotifyFocus(false);
    EXPECT_EQ(count(hud, "OnPauseBtnPrs"), 0);
    EXPECT_FALSE(UIPopupPause::IsOpened());
    step();
    EXPECT_EQ(count(hud, "OnPauseBtnPrs"), 1);
    EXPECT_TRUE(UIPopupPause::IsOpened());
    EXPECT_FALSE(Brevant::Scenes::Puzzle::Timer::IsTimerUpdate()) << "the pause stopped the clock";

    // A second loss while the popup is up presses nothing more; the resume lets the clock run again.
    Engine::Application::NotifyFocus(true);
    Engine::Application::NotifyFocus(false);
    step();
    EXPECT_EQ(count(hud, "OnPauseBtnPrs"), 1);
    ASSERT_NE(UIPopupPause::Current(), nullptr);
    ASSERT_TRUE(stepUntil([] { return Engine::Time::TimeScale() == 0.0f; }, 60)) << "the popup opened";
    UIPopupPause::Current()->Frame()->ButtonYes().Press();
    EXPECT_TRUE(stepUntil([] { return !UIPopupPause::IsOpened(); }, 120));
    EXPECT_TRUE(Brevant::Scenes::Puzzle::Timer::IsTimerUpdate());
}

TEST_F(ScenePuzzleTest, AnEndTheServerRefusesLeavesThePlayForHomeInBoundedFrames) {
    sample("/api/mission/result_puzzle", {{"errors", {{{"domain", "d"}, {"code", 1}, {"field", ""}, {"reason", "r"}}}}});
    open(args(Mode::Mission));
    ASSERT_TRUE(stepUntil(playing));
    ASSERT_TRUE(stepUntil([] { return scene() && scene()->IsEndRequested(); }));
    EXPECT_TRUE(stepUntil([] { return arrivedAt("Home"); }, 600));
    EXPECT_FALSE(arrivedAt("GameResult"));
}

TEST_F(ScenePuzzleTest, APlayOfEachModeReachesTheResultSceneWithItsModesEnd) {
    const struct {
        Mode mode;
        const char* path;
        // A member only this mode's end carries.
        const char* modeKey;
    } plays[] = {
        {Mode::ScoreAttack, "/api/score_attack/result_puzzle", nullptr},
        {Mode::Mission, "/api/mission/result_puzzle", "missionId"},
        {Mode::Macaron, "/api/event/result_event_mission", "eventData"},
        {Mode::Tower, "/api/event/result_event_tower_mission", "areaId"},
    };
    for (const auto& p : plays) {
        SCOPED_TRACE(static_cast<int>(p.mode));
        ArrivalController::arrivals.clear();
        // The sample mission answer carries a tutorial step that the result applies.
        pastTheTutorial();
        open(args(p.mode));
        ASSERT_TRUE(stepUntil(playing)) << "the start direction never opened the play";
        ASSERT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }, 8000)) << "the play never reached its result";
        EXPECT_NE(ArrivalController::arrivals.back().args, nullptr);
        const Json end = sentPayload(p.path);
        ASSERT_TRUE(end.is_object()) << "no end reached " << p.path;
        EXPECT_TRUE(end.contains("score"));
        if (p.modeKey) {
            EXPECT_TRUE(end.contains(p.modeKey)) << end.dump();
        }
    }
}

// A macaron play counts its macarons on the event's manager, and the end reports what it counted;
// the scene's tear-down drops the manager, so the next play's board makes none.
TEST_F(ScenePuzzleTest, AMacaronPlayReportsTheMacaronsItsManagerCounted) {
    open(args(Mode::Macaron));
    ASSERT_TRUE(stepUntil(playing));
    ASSERT_NE(Brevant::Scenes::Puzzle::MacaronManager::Instance(), nullptr);
    EXPECT_EQ(Brevant::Scenes::Puzzle::MacaronManager::Instance()->executeMode(),
              Brevant::Scenes::Puzzle::MacaronManager::EPuzzleMode::MacaronEvent);
    Brevant::Scenes::Puzzle::MacaronManager::Instance()->NoticeMacaronSpawn();
    Brevant::Scenes::Puzzle::MacaronManager::Instance()->NoticeMacaronDestroy();
    ASSERT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }, 8000));
    EXPECT_EQ(sentPayload("/api/event/result_event_mission")["eventData"], "{\"macaron\" : 1}");
    EXPECT_EQ(Brevant::Scenes::Puzzle::MacaronManager::Instance(), nullptr);

    ArrivalController::arrivals.clear();
    open(args(Mode::ScoreAttack));
    ASSERT_TRUE(stepUntil(playing));
    EXPECT_EQ(Brevant::Scenes::Puzzle::MacaronManager::Instance(), nullptr) << "no macarons outside their modes";
}

TEST_F(ScenePuzzleTest, TheTimePlusItemMakesASixtySecondPlaySixtyFive) {
    Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetGameTime(60.0f);
    fillItemMasters();
    Brevant::Data::TypeMap::MasterData::ItemMst row;
    row.itemMstId = 302;
    row.itemCategory = 3;
    const auto timePlus = std::make_shared<Brevant::App::PreGame::PuzzleItem>(row);
    ASSERT_EQ(timePlus->EffectType(), PuzzleDefine::EPuzzleItem::eTimePlus);
    ScenePuzzle& play = open(args(Mode::ScoreAttack, {timePlus}));
    ASSERT_TRUE(stepUntil(playing));
    EXPECT_FLOAT_EQ(play.Model().Timer().Max(), 65.0f);
}

// Outside a skill the fan counts once per 0.1 s; inside the loop of a skill that is not a basic one
// every press counts, and while any other skill plays none does.
TEST_F(ScenePuzzleTest, ASecondFanPressWithinATenthCountsOnlyInTheLoopOfANonBasicSkill) {
    struct Case {
        const char* name;
        bool skillBoot;
        bool loop;
        int afterTwoQuickPresses;
    };
    for (const Case& c : {Case{"no skill", false, false, 1}, Case{"skill loop", true, true, 2},
                          Case{"skill before its loop", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        ScenePuzzle& play = open(args(Mode::ScoreAttack));
        ASSERT_TRUE(stepUntil(playing));
        step(0.2f);
        play.gameMain->SetIsSkillBoot(c.skillBoot);
        SkillConductor::SetIsLoopEffectEnter(c.loop);
        const int before = shuffles();
        play.OnBtnFanLeft();
        step(0.05f);
        play.OnBtnFanLeft();
        EXPECT_EQ(shuffles() - before, c.afterTwoQuickPresses);
        if (!c.skillBoot) {
            step(0.06f);
            play.OnBtnFanLeft();
            EXPECT_EQ(shuffles() - before, 2) << "a press 0.1 s after the counted one counts";
        }
        play.gameMain->SetIsSkillBoot(false);
        SkillConductor::SetIsLoopEffectEnter(false);
        ASSERT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }));
        ArrivalController::arrivals.clear();
    }
}

// The display's buttons take fingers: the fan button is the scene's fan, counted by the scene's own
// tenth of a second between presses, and the pause button opens the pause.
TEST_F(ScenePuzzleTest, TapsOnTheDisplaysFanAndPauseButtonsReachThePlay) {
    ScenePuzzle& play = open(args(Mode::ScoreAttack));
    ASSERT_TRUE(stepUntil(playing));
    step(0.2f);
    const auto tap = [](const Engine::Component* button) { tapButton(button); };
    const int before = shuffles();
    tap(play.gameMain->_fanBtnObj.Get());
    EXPECT_EQ(shuffles() - before, 1);
    tap(play.gameMain->_fanBtnObj.Get());
    EXPECT_EQ(shuffles() - before, 1) << "a second tap within a tenth of a second is not counted";
    step(0.1f);
    tap(play.gameMain->_fanBtnObj.Get());
    EXPECT_EQ(shuffles() - before, 2);

    tap(play.gameMain->_pauseBtn.Get());
    ASSERT_TRUE(stepUntil([] { return Engine::Time::TimeScale() == 0.0f; }, 60));
    ASSERT_NE(UIPopupPause::Current(), nullptr);
    UIPopupPause::Current()->Frame()->ButtonYes().Press();
    ASSERT_TRUE(stepUntil([] { return !UIPopupPause::Current() && !UIPopupPause::IsOpened(); }, 120));
    ASSERT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }));
}

// The leader meter's face is the skill button: a tap on a full meter fires the leader's skill, a tap while
// that skill plays is refused, and the next tap after its end fires it again.
TEST_F(ScenePuzzleTest, ATapOnTheLeaderMeterFiresTheSkillButNotWhileOnePlays) {
    ScenePuzzle& play = open(args(Mode::ScoreAttack));
    ASSERT_TRUE(stepUntil(playing));
    step(0.2f);
    ASSERT_NE(play.Model().LeaderSkill, nullptr) << "the leader has an active skill";
    play.Model().Skill().AddSkillCounter(1'000'000, SkillConductor::AddMethodOption::None);
    ASSERT_TRUE(play.Model().IsSkillEnable());
    tapButton(play.gameMain->_uiSkillBtn.Get());
    EXPECT_EQ(play.Model().GetSkillCount(), 1);
    ASSERT_TRUE(play.gameMain->IsSkillBoot());
    play.Model().Skill().AddSkillCounter(1'000'000, SkillConductor::AddMethodOption::None);
    tapButton(play.gameMain->_uiSkillBtn.Get());
    EXPECT_EQ(play.Model().GetSkillCount(), 1) << "a skill plays";
    ASSERT_TRUE(stepUntil([&] { return !play.gameMain->IsSkillBoot(); }, 600));
    play.Model().Skill().AddSkillCounter(1'000'000, SkillConductor::AddMethodOption::None);
    tapButton(play.gameMain->_uiSkillBtn.Get());
    EXPECT_EQ(play.Model().GetSkillCount(), 2);
}

// A leader wearing a special-skill card of its own character starts with the cool-down full: the stand-in
// player sees the meter full and lit and presses it, the press fires the card's skill, which runs to its end
// and starts the cool-down over; an empty meter is not pressed again.
TEST_F(ScenePuzzleTest, TheSpecialSkillOfTheLeadersOwnCardIsPressedOnItsLitMeterAndRunsToItsEnd) {
    using Brevant::Support::HeadlessSkillPress;
    auto start = args(Mode::ScoreAttack);
    wearSpecialSkillCard(*start->Unit);
    ScenePuzzle& play = open(std::move(start));
    ASSERT_TRUE(stepUntil(playing));
    step();
    const std::optional<HeadlessSkillPress::Choice> choice = HeadlessSkillPress::Choose(play);
    ASSERT_TRUE(choice.has_value()) << "the meter shows the skill ready";
    EXPECT_EQ(choice->name, "the special skill");
    Engine::Input::InjectTouchDown(1, choice->at.x, choice->at.y);
    step();
    Engine::Input::InjectTouchUp(1, choice->at.x, choice->at.y);
    ASSERT_TRUE(stepUntil([&] { return play.Model().SpSkillUseCount == 1; }, 10));
    EXPECT_TRUE(play.gameMain->IsSkillBoot());
    EXPECT_FALSE(HeadlessSkillPress::Choose(play).has_value()) << "a skill plays";
    ASSERT_TRUE(stepUntil([&] { return !play.gameMain->IsSkillBoot(); }, 600)) << "the skill ends";
    EXPECT_TRUE(Brevant::Scenes::Puzzle::Timer::IsTimerUpdate()) << "the clock runs again";
    EXPECT_FALSE(HeadlessSkillPress::Choose(play).has_value()) << "the cool-down starts over";
    EXPECT_EQ(play.Model().SpSkillUseCount, 1);
}

TEST_F(ScenePuzzleTest, AnEncorePaidWithJewelsTakesTheFreeOnesFirstAndAddsTenSeconds) {
    fillItemMasters();
    Brevant::App::ClientData::User& user = Brevant::Core::Manager::DataManager::Instance().User();
    user.SetJewelFree(2);
    user.SetJewel(10);
    ScenePuzzle& play = open(args(Mode::ScoreAttack));
    ASSERT_TRUE(stepUntil(playing));
    play.gameMain->OnSelfEncoreBtn();
    ASSERT_TRUE(stepUntil([] { return UIPopupEncoreConfirm::Current() != nullptr; }));
    UIPopupEncoreConfirm::Current()->OnYes();
    ASSERT_TRUE(stepUntil(playing)) << "the encore opened the play again";
    EXPECT_EQ(user.JewelFree(), 0u);
    EXPECT_EQ(user.Jewel(), 7u) << "the sample encore costs 5 jewels";
    EXPECT_NEAR(play.Model().GameTimerPastTime(), 10.0f, 0.1f) << "ten seconds more to play";
    bool offeredAgain = false;
    ASSERT_TRUE(stepUntil([&] {
        offeredAgain = offeredAgain || UIPopupEncoreConfirm::Current() != nullptr;
        return arrivedAt("GameResult");
    }));
    EXPECT_FALSE(offeredAgain);
}

// The first tutorial's play ends with step 5 reported: a refused report is offered again, and once it
// is stored the player's own teams come back from the copy the tutorial set aside and Home opens. While
// a report is on its way the play waits for the server, so that a recorded play's frames do not count
// the server's time.
TEST_F(ScenePuzzleTest, AFailedTutorialStepIsOfferedAgainAndTheStoredOneRestoresTheTeams) {
    using Brevant::App::ClientData::TutorialStep;
    auto& data = Brevant::Core::Manager::DataManager::Instance();
    data.Tutorial().SetTutorialStep(TutorialStep::GameCycle, false, false);
    const auto own = team();
    data.Units = Brevant::App::ClientData::Units(*own);
    const auto* ownLeader = data.Units.Current().Leader();
    std::vector<std::int32_t> reported;
    std::function<void(bool)> answer;
    Brevant::App::ClientData::PlayerRequests::Current().updateTutorialData =
        [&reported, &answer](std::int32_t step, bool, std::function<void(bool)> onAnswer, auto) {
            reported.push_back(step);
            answer = std::move(onAnswer);
        };
    ScenePuzzle& play = open(nullptr);
    ASSERT_NE(play.FirstTutorial(), nullptr);
    play.FirstTutorial()->OnCompleteTutorial();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(play.IsAwaitingServer());
    std::exchange(answer, nullptr)(false);
    EXPECT_FALSE(play.IsAwaitingServer());
    auto* retry = Engine::SceneObject::FindComponentOfType<Brevant::UI::UIPopupFramePrefab>();
    ASSERT_NE(retry, nullptr) << "the refused step is offered again";
    EXPECT_NE(data.Units.Current().Leader(), ownLeader) << "the tutorial's team plays until the step is stored";
    retry->OnClickYes();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_TRUE(play.IsAwaitingServer());
    std::exchange(answer, nullptr)(true);
    EXPECT_EQ(reported.back(), static_cast<std::int32_t>(TutorialStep::End)) << "the same step, not the next";
    ASSERT_EQ(data.Units.Count(), 1);
    EXPECT_EQ(data.Units.Current().Leader(), ownLeader);
    EXPECT_TRUE(stepUntil([] { return arrivedAt("Home"); }));
}

}  // namespace ScenePuzzleTests
}  // namespace
