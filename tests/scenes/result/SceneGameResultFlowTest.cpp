#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "foundation/bridges/social/SolvaneSocial.h"
#include "platform/gameservice/GameService.h"
#include "platform/gameservice/LocalGameService.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/result/ResultSceneFixture.h"
#include "scenes/result/SceneGameResult.h"
#include "scenes/result/follow/UIFollowController.h"
#include "scenes/result/itemandscore/UIItemAndScoreController.h"
#include "scenes/result/missions/UIMissionsController.h"
#include "services/result/GameResultRecords.h"
#include "ui/widgets/UIButton.h"

namespace ResultSceneTests {
namespace {

using Brevant::App::PreGame::ScenePreGameController;
using Brevant::Scenes::GameResult::SceneGameResult;
using Brevant::Scenes::GameResult::SceneGameResultArgs;
using PreGameArgs = ScenePreGameController::Args;
using View = SceneGameResult::View;

class SceneGameResultFlowTest : public ResultSceneFixture {
protected:
    // The missions page's close, taken whenever the page allows it.
    static void closeMissionsPage() {
        if (auto* missions = Engine::SceneObject::FindComponentOfType<
                Brevant::Scenes::GameResult::Missions::UIMissionsController>()) {
            missions->OnClickClose();
        }
    }
    // Steps frames, closing each page as soon as it may be closed, until the result scene is left.
    static bool closePagesUntilLeft() {
        return until(
            [] {
                if (arrived()) {
                    return true;
                }
                for (auto* button : Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIButton>()) {
                    const std::string& name = button->GetSceneObject()->Name();
                    if ((name == "TouchArea" || name == "Close") &&
                        button->GetSceneObject()->ActiveInHierarchy() && button->isEnabled()) {
                        button->Press();
                    }
                }
                return false;
            },
            6000);
    }
    static std::string preparePathOf(Mode mode) {
        switch (mode) {
            case Mode::ScoreAttack:
                return "/api/score_attack/prepare_puzzle";
            case Mode::Macaron:
            case Mode::MacaronBonusStage:
                return "/api/event/get_holding_event";
            case Mode::Tower:
                return "/api/event/get_holding_event_tower";
            default:
                return "/api/mission/prepare_puzzle";
        }
    }
};

TEST_F(SceneGameResultFlowTest, PagesFollowTheOrderOfTheMode) {
    const std::vector<View> stagePages{View::Missions, View::ItemAndScore, View::MiniEvent,
                                       View::GainMemberExp};
    const std::vector<View> scorePages{View::ItemAndScore, View::ScoreAll, View::MiniEvent,
                                       View::GainMemberExp};
    for (Mode mode : {Mode::ScoreAttack, Mode::Mission, Mode::Secret, Mode::Macaron, Mode::Tower, Mode::Extra,
                      Mode::MacaronBonusStage}) {
        for (bool followed : {false, true}) {
            SceneGameResult model(argsOf(resultOf(mode, helper(followed))));
            std::vector<View> pages;
            for (View view = model.FowardCurrentView(); view != View::End; view = model.FowardCurrentView()) {
                pages.push_back(view);
            }
            std::vector<View> expected = mode == Mode::ScoreAttack ? scorePages : stagePages;
            if (!followed) {
                expected.push_back(View::Follow);
            }
            EXPECT_EQ(pages, expected) << "mode " << static_cast<int>(mode) << (followed ? " followed" : "");
            EXPECT_EQ(model.FowardCurrentView(), View::End) << "the end stays the end";
        }
    }
    SceneGameResult noHelper(argsOf(resultOf(Mode::Mission, nullptr)));
    EXPECT_EQ(noHelper.getNextView(View::GainMemberExp), View::End) << "nobody to follow";
}

TEST_F(SceneGameResultFlowTest, EveryModeReturnsToItsPreGameThroughTheChainInOrder) {
    struct Case {
        Mode mode;
        PreGameArgs::EFirstTargetUI target;
        std::int32_t secretMissionId;
        bool cleared, areaComplete;
        bool isResult, isClear;
    };
    using Target = PreGameArgs::EFirstTargetUI;
    for (const Case& c : {Case{Mode::Mission, Target::PreGame, 0, true, true, false, false},
                          Case{Mode::Secret, Target::PreGame, 7, true, false, true, true},
                          Case{Mode::Extra, Target::PreGame, 7, false, false, true, false},
                          Case{Mode::ScoreAttack, Target::ScoreAttack, 0, false, false, false, false},
                          Case{Mode::Macaron, Target::EventMacaron, 0, false, false, true, false},
                          Case{Mode::MacaronBonusStage, Target::EventMacaron, 0, false, false, true, false},
                          Case{Mode::Tower, Target::EventTower, 0, false, false, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ArrivalController::arrivals.clear();
        server().ClearReceived();
        auto result = resultOf(c.mode, helper(true), stage(101, c.secretMissionId));
        result->Missions.isMusicMissionClear = c.cleared;
        result->Missions.isMusicMissionAreaComplete = c.areaComplete;
        open(argsOf(result));
        ASSERT_TRUE(closePagesUntilLeft());
        ASSERT_EQ(ArrivalController::arrivals.size(), 1u);
        const Arrival& arrival = ArrivalController::arrivals[0];
        EXPECT_EQ(arrival.scene, "PreGame");
        EXPECT_EQ(arrival.page, 1);
        const std::string prepare = preparePathOf(c.mode);
        const std::array<const char*, 3> chain{AfterPuzzlePath, BoostCountPath, prepare.c_str()};
        EXPECT_EQ(heardIn(chain), (std::vector<std::string>{AfterPuzzlePath, BoostCountPath, prepare}));
        const auto args = std::dynamic_pointer_cast<PreGameArgs>(arrival.args);
        ASSERT_TRUE(args);
        EXPECT_EQ(args->GameMode, c.mode);
        EXPECT_EQ(args->FirstTargetUI, c.target);
        EXPECT_EQ(args->IsResult, c.isResult);
        EXPECT_EQ(args->IsClear, c.isClear);
        EXPECT_EQ(args->IsAreaComplete, c.areaComplete);
        EXPECT_EQ(args->Music->Id(), 101);
        EXPECT_TRUE(args->BoostList);
        ASSERT_TRUE(args->basicData);
        EXPECT_EQ(DataManager::Instance().User().Star, args->basicData->star)
            << "the after-play stars are the player's";
    }
}

TEST_F(SceneGameResultFlowTest, AnyRefusalOfTheReturnChainEndsAtHome) {
    for (const char* refused : {AfterPuzzlePath, BoostCountPath, "/api/score_attack/prepare_puzzle"}) {
        SCOPED_TRACE(refused);
        ArrivalController::arrivals.clear();
        sample(refused, {{"errors", error(10001)}});
        open(argsOf(resultOf(Mode::ScoreAttack, helper(true))));
        ASSERT_TRUE(closePagesUntilLeft());
        ASSERT_EQ(ArrivalController::arrivals.size(), 1u);
        EXPECT_EQ(ArrivalController::arrivals[0].scene, "Home");
        EXPECT_EQ(ArrivalController::arrivals[0].page, 0);
        EXPECT_EQ(ArrivalController::arrivals[0].args, nullptr);
        sample(refused);
    }
}

TEST_F(SceneGameResultFlowTest, StarTotalsReachedAreReportedOnlyAfterStagePlays) {
    auto service = std::make_shared<Platform::LocalGameService>();
    Platform::GameService::Install(service);
    Solvane::Social::SolvaneSocial::Create();
    Solvane::Social::SolvaneSocial::Authenticate(nullptr);
    for (Mode mode : {Mode::Mission, Mode::ScoreAttack}) {
        ArrivalController::arrivals.clear();
        Reply reply = emptyReply(mode);
        if (auto* mission = std::get_if<Parameter::Mission>(&reply)) {
            mission->result.star = 150;
        }
        auto result = std::make_shared<GameResult>(reply, stage(101), helper(true), Missions(),
                                                   GameResult::MemberList{}, GameResult::MemberList{},
                                                   std::vector<std::int32_t>{}, mode);
        open(argsOf(result));
        ASSERT_TRUE(closePagesUntilLeft());
    }
    std::vector<std::string> reported;
    for (const auto& call : service->CallsOf("ReportProgress")) {
        reported.push_back(call.arguments.at(0));
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"achievement_stars_20", "achievement_stars_100"}))
        << "the score-attack play reports nothing";
}

TEST_F(SceneGameResultFlowTest, AFollowThatDidNotTakeEffectKeepsThePageAndASuccessEndsIt) {
    answer("/api/friend/add_follow",
           {{"payload", {{"addFollow", {{"result", false}, {"num", 0}}}}}, {"times", 1}});
    answer("/api/friend/add_follow",
           {{"payload", {{"addFollow", {{"result", true}, {"num", 1}}}}}, {"queue", true}});
    open(argsOf(resultOf(Mode::Mission, helper(false))));
    Brevant::Scenes::GameResult::Follow::UIFollowController* page = nullptr;
    ASSERT_TRUE(until(
        [&] {
            for (auto* button : Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIButton>()) {
                if (button->GetSceneObject()->Name() == "TouchArea" &&
                    button->GetSceneObject()->ActiveInHierarchy()) {
                    button->Press();
                }
            }
            closeMissionsPage();
            page = Engine::SceneObject::FindComponentOfType<
                Brevant::Scenes::GameResult::Follow::UIFollowController>();
            return page != nullptr;
        },
        6000));
    page->OnClickFollow();
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    EXPECT_EQ(DialogTexts().back(), "フォローできませんでした");
    Dialogs().back()->BottomClose().Press();
    Frames(30);
    EXPECT_FALSE(arrived()) << "the page stays after a follow that did not take effect";

    page->OnClickFollow();
    ASSERT_TRUE(until([] { return !DialogTexts().empty() && DialogTexts().back() == "フォローしました"; }));
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until(arrived, 3000));
    EXPECT_EQ(ArrivalController::arrivals[0].scene, "PreGame");
}

TEST_F(SceneGameResultFlowTest, InjectedTouchesCarryADecodedEndAnswerToThePreGame) {
    using ResultRes = Brevant::Data::TypeMap::GameResult::GameResultRes;
    sample("/api/mission/result_puzzle");
    const auto heard = run<ResultRes::Mission>([](auto onSuccess, auto onError) {
        NetworkManager::Post<ResultRes::Mission>("/api/mission/result_puzzle",
                                                 NetworkManager::PayloadHandlers<ResultRes::Mission>{
                                                     .onSuccess = onSuccess, .onLogicalError = onError});
    });
    ASSERT_TRUE(heard.answer);
    auto result = GameResult::Create(*heard.answer->resultPuzzle, {{1001, 12}}, stage(101), helper(false),
                                     Missions(), Mode::Mission);
    answer("/api/friend/add_follow", {{"payload", {{"addFollow", {{"result", true}, {"num", 1}}}}}});
    open(argsOf(result, 5000, 120));
    // A finger on the middle of the screen, lifted a frame later, again and again: it closes each page
    // as it may be closed and presses whatever dialog or button sits there.
    ASSERT_TRUE(until(
        [] {
            if (arrived()) {
                return true;
            }
            Engine::Input::InjectTouchDown(0, 540.0f, 960.0f);
            Frames(1);
            Engine::Input::InjectTouchUp(0, 540.0f, 960.0f);
            if (!Dialogs().empty()) {
                Dialogs().back()->BottomClose().Press();
            }
            closeMissionsPage();
            if (auto* follow = Engine::SceneObject::FindComponentOfType<
                    Brevant::Scenes::GameResult::Follow::UIFollowController>()) {
                follow->OnClickClose();
            }
            return false;
        },
        3000));
    EXPECT_EQ(ArrivalController::arrivals.at(0).scene, "PreGame");
}

}  // namespace
}  // namespace ResultSceneTests
