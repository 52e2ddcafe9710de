#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/stages/Musics.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"
#include "storage/master/ItemMasterTables.h"
#include "engine/scene/SceneManager.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/home/HomeSceneFixture.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/UIPopupHartBoostController.h"
#include "scenes/pregame/UIPopupHartBoostView.h"
#include "scenes/puzzle/PuzzleSceneFixture.h"
#include "scenes/result/ResultSceneFixture.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace RoadFaultTests {

using Json = nlohmann::json;
using Brevant::Core::Manager::NetworkManager;

// One way an answer on the road can go wrong, as the local server plays it.
struct Fault {
    const char* name;
    Json script;
    // The server holds the answer and the client's time limit runs out.
    bool heldPastTimeLimit = false;
};

Json refusal(std::int32_t code) {
    return Json::array({{{"domain", "road"}, {"code", code}, {"field", ""}, {"reason", "refused on the road"}}});
}

const std::vector<Fault>& faults() {
    static const std::vector<Fault> all = {
        {"a time-out", {{"delay", 60}}, true},
        {"a 500", {{"http_status", 500}}},
        {"a 503", {{"http_status", 503}}},
        {"a logical error", {{"errors", refusal(1)}}},
        {"a logical error that logs out", {{"errors", refusal(40000)}}},
        // The first half of an encrypted answer.
        {"a truncated body", {{"body_base64", "wlXM7t9DckfPTeBnF0PfFtqPv8ce4pobhVkt9RBaICJzKoCuXeaT4kmKTguwWgiG"}}},
    };
    return all;
}

// Frames of the stand-in player's patience: for a screen that takes taps to come after the fault, and
// for the road to come to rest once it has given up at every dialog.
constexpr int kTappableWithin = 1200;
constexpr int kRestWithin = 3600;
// Frames a dialog is up before the player answers it, and frames the road stays put to count as at rest
// (the condition is asked twice a frame).
constexpr int kOpening = 10;
constexpr int kSettled = 60;

// What the stand-in player met after a fault and where the road came to rest.
struct Walk {
    std::vector<std::string> dialogs;
    bool tappable = false;
    bool rested = false;
};

// A request of the road and the fault of its answer.
struct Seam {
    const char* path;
    const Fault* fault;
};

// Every fault at each of the paths.
std::vector<Seam> seams(const std::vector<const char*>& paths) {
    std::vector<Seam> all;
    for (const char* path : paths) {
        for (const Fault& fault : faults()) {
            all.push_back({path, &fault});
        }
    }
    return all;
}

std::string seamName(const ::testing::TestParamInfo<Seam>& info) {
    std::string name = std::string(info.param.path) + "_" + info.param.fault->name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// The scene fixture with a stand-in player that, once a request has failed, gives up at every dialog
// and taps the result pages on, until the road comes to rest.
template <class SceneFixture>
class RoadFault : public SceneFixture, public ::testing::WithParamInterface<Seam> {
protected:
    using Until = std::function<bool(const std::function<bool()>&, int)>;

    // The path answers with the fault once, then as it did before: with its sample, or with `later`.
    static void failOnce(const std::string& path, const Fault& fault, const Json& extra = Json::object(),
                         Json later = nullptr) {
        Json script = fault.script;
        script["times"] = 1;
        script.update(extra);
        SceneFixture::answer(path, script);
        Json after = later.is_null() ? extra : later;
        after.update(extra);
        after["queue"] = true;
        if (later.is_null()) {
            SceneFixture::sample(path, after);
        } else {
            SceneFixture::answer(path, after);
        }
    }

    // A dialog up while no call blocks the buttons.
    static bool dialogTakesTaps() {
        return !SceneFixture::Dialogs().empty() && !NetworkManager::IsConnecting();
    }
    static bool leftTheScene() {
        return !SceneTests::ArrivalController::arrivals.empty() || SceneFixture::InTitleScene();
    }

    // Steps from the fault on: the time limit passes once the held request is out; at rest is the
    // scene's own screen taking taps again, or the scene the road went on to.
    static Walk walk(const std::string& path, const Fault& fault, const std::function<bool()>& atRest,
                     const Until& until, bool tapPagesOn = false) {
        Walk walked;
        const Brevant::UI::UIPopupFramePrefab* lastDialog = nullptr;
        int framesUp = 0;
        int framesAtRest = 0;
        bool timedOut = !fault.heldPastTimeLimit;
        int frame = 0;
        const auto passTimeLimit = [&] {
            if (!timedOut && ++frame % 10 == 0 && SceneFixture::requestsTo(path) > 0) {
                Engine::MonotonicClock::AdvanceForTests(60.0);
                timedOut = true;
            }
        };
        walked.tappable = until(
            [&] {
                passTimeLimit();
                if (dialogTakesTaps() || leftTheScene() || (timedOut && atRest())) {
                    return true;
                }
                if (tapPagesOn) {
                    tapResultPagesOn();
                }
                return false;
            },
            kTappableWithin);
        walked.rested = until(
            [&] {
                passTimeLimit();
                if (dialogTakesTaps()) {
                    auto* front = SceneFixture::Dialogs().back();
                    if (front != lastDialog) {
                        lastDialog = front;
                        framesUp = 0;
                        walked.dialogs.push_back(SceneFixture::DialogTexts().back());
                    }
                    // No where the dialog asks, else its close; once, when it has opened.
                    if (++framesUp == kOpening) {
                        using Mode = Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode;
                        (front->GetData().popupMode == Mode::YesNo ? front->ButtonNo() : front->BottomClose()).Press();
                    }
                    return false;
                }
                if (leftTheScene()) {
                    return true;
                }
                if (tapPagesOn) {
                    tapResultPagesOn();
                }
                // At rest for a while: a logout notice may follow a closed dialog a few frames later.
                framesAtRest = timedOut && SceneFixture::Dialogs().empty() && atRest() ? framesAtRest + 1 : 0;
                return framesAtRest >= kSettled;
            },
            kRestWithin);
        return walked;
    }

    static std::string restedAt() {
        if (SceneFixture::InTitleScene()) {
            return "Title";
        }
        const auto& arrivals = SceneTests::ArrivalController::arrivals;
        return arrivals.empty() ? "the same screen" : arrivals.front().scene;
    }

private:
    static void tapResultPagesOn() {
        for (auto* button : Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIButton>()) {
            const std::string& name = button->GetSceneObject()->Name();
            if ((name == "TouchArea" || name == "Close") && button->GetSceneObject()->ActiveInHierarchy() &&
                button->isEnabled()) {
                button->Press();
            }
        }
    }
};

std::string describe(const std::vector<std::string>& texts) {
    std::string all;
    for (std::size_t i = 0; i < texts.size() && i < 4; ++i) {
        all += (all.empty() ? "" : " | ") + texts[i];
    }
    if (texts.size() > 4) {
        all += " | ... (" + std::to_string(texts.size()) + " dialogs)";
    }
    return all.empty() ? "no dialog" : all;
}

// ----- Home's visit and its way into a stage's pre-game: the visit's data, then the stage's prepare chain.

class HomeRoadFaultTest : public RoadFault<HomeTests::HomeSceneFixture> {
protected:
    using SceneHomeController = Brevant::Scenes::Home::SceneHomeController;
    using Transitions = Brevant::Core::Manager::ScreenTransitionManager;

    void SetUp() override {
        RoadFault::SetUp();
        data().Musics->SetList({stage(101)});
    }
    // Home or the pre-game is the screen, with no switch under way, nothing in flight and the curtain open.
    static bool screenTakesTaps() {
        const bool shown = Engine::SceneObject::FindComponentOfType<SceneHomeController>() ||
                           Engine::SceneObject::FindComponentOfType<PreGameTests::ScenePreGameController>();
        const auto* curtain = Engine::SceneObject::FindComponentOfType<Brevant::UI::SceneChange>();
        return shown && !Transitions::IsSwitching() && !NetworkManager::IsConnecting() &&
               !Brevant::UI::SceneChange::IsSceneChangeing() && !(curtain && curtain->IsClosed());
    }
};

TEST_P(HomeRoadFaultTest, ThePreGamesOpeningEndsOnAScreenThatTakesTaps) {
    const Seam seam = GetParam();
    Transitions::SwitchStart(PreGameTests::Level::Home, 0);
    SceneHomeController* home = nullptr;
    ASSERT_TRUE(until([&home] {
        home = Engine::SceneObject::FindComponentOfType<SceneHomeController>();
        return home && home->IsInitialized() && !Transitions::IsSwitching();
    }));
    failOnce(seam.path, *seam.fault, {{"server_time", nullptr}});
    ASSERT_TRUE(home->playButton);
    home->playButton->Click();
    const Walk walked = walk(seam.path, *seam.fault, screenTakesTaps, [](const auto& c, int n) { return until(c, n); });
    ASSERT_GT(requestsTo(seam.path), 0u) << "the road never came to the faulted request";
    EXPECT_TRUE(walked.tappable) << "nothing to tap after the fault";
    EXPECT_TRUE(walked.rested) << "stuck after " << describe(walked.dialogs) << "; a switch under way "
                               << Transitions::IsSwitching();
}

INSTANTIATE_TEST_SUITE_P(HomeToPreGame, HomeRoadFaultTest,
                         ::testing::ValuesIn(seams({"/api/mission/prepare_puzzle",
                                                    "/api/cheering_boost/select_cheering_boost_count"})),
                         seamName);

using HomeVisitRoadFaultTest = HomeRoadFaultTest;

// The visit comes behind the closed curtain of the switch that brought Home.
TEST_P(HomeVisitRoadFaultTest, TheVisitsDataFailingEndsOnAScreenThatTakesTaps) {
    const Seam seam = GetParam();
    failOnce(seam.path, *seam.fault, {{"server_time", nullptr}}, {{"payload", visitAnswer()}});
    Transitions::SwitchStart(PreGameTests::Level::Home, 0, true);
    const Walk walked = walk(seam.path, *seam.fault, screenTakesTaps, [](const auto& c, int n) { return until(c, n); });
    ASSERT_GT(requestsTo(seam.path), 0u) << "Home never asked for its visit's data";
    EXPECT_TRUE(walked.tappable) << "nothing to tap after the fault";
    EXPECT_TRUE(walked.rested) << "stuck after " << describe(walked.dialogs) << " at " << restedAt();
}

INSTANTIATE_TEST_SUITE_P(HomeVisit, HomeVisitRoadFaultTest,
                         ::testing::ValuesIn(seams({"/api/home/get_basic_data_everytime"})), seamName);

// ----- The pre-game's start press: the maintenance countdown, the first-play note, the start.

class PreGameRoadFaultTest : public RoadFault<PreGameTests::PreGameSceneFixture> {
protected:
    // The pre-game is its own screen again: no switch under way, nothing in flight, the heart popup gone.
    static bool preGameTakesTaps() {
        return Engine::SceneObject::FindComponentOfType<PreGameTests::ScenePreGameController>() &&
               !Brevant::UI::SceneChange::IsSceneChangeing() && !NetworkManager::IsConnecting() &&
               !heartPopup();
    }
    static Brevant::App::PreGame::UIPopupHartBoostController* heartPopup() {
        return Engine::SceneObject::FindComponentOfType<Brevant::App::PreGame::UIPopupHartBoostController>();
    }
    // Presses start and, once, starts from the heart popup with one heart; true when the popup came.
    static bool pressStart(PreGameTests::ScenePreGameController& controller) {
        controller.OnPuzzleStart();
        bool started = false;
        until(
            [&started] {
                if (auto* popup = heartPopup(); popup && !started) {
                    popup->view->OnClickUseHeart(1);
                    popup->OnClickStart();
                    started = true;
                }
                return started || dialogTakesTaps();
            },
            600);
        return started;
    }
};

TEST_P(PreGameRoadFaultTest, TheStartPressEndsOnAScreenThatTakesTaps) {
    const Seam seam = GetParam();
    const std::string countdown = "/api/global/get_maintenance_countdown";
    failOnce(seam.path, *seam.fault, {{"server_time", nullptr}},
             seam.path == countdown
                 ? Json{{"payload", {{"getMaintenanceCountdown", {{"isSoon", false}, {"expiredTime", 0}, {"message", ""}}}}}}
                 : Json());
    const std::int32_t heartsBefore = data().User().PuzzleStaminaWithRecover();
    auto* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    pressStart(*controller);
    const Walk walked = walk(seam.path, *seam.fault, preGameTakesTaps, [](const auto& c, int n) { return until(c, n); });
    ASSERT_GT(requestsTo(seam.path), 0u) << "the road never came to the faulted request";
    EXPECT_TRUE(walked.tappable) << "nothing to tap after the fault";
    EXPECT_TRUE(walked.rested) << "stuck after " << describe(walked.dialogs) << "; a switch under way "
                               << Brevant::UI::SceneChange::IsSceneChangeing() << ", the heart popup up "
                               << (heartPopup() != nullptr);
    if (walked.rested && restedAt() == "the same screen") {
        EXPECT_EQ(data().User().PuzzleStaminaWithRecover(), heartsBefore) << "a start that did not go through keeps its hearts";
        EXPECT_TRUE(pressStart(*controller)) << "the start press does not work again";
    }
}

INSTANTIATE_TEST_SUITE_P(StartPress, PreGameRoadFaultTest,
                         ::testing::ValuesIn(seams({"/api/global/get_maintenance_countdown",
                                                    "/api/stage_play/add_stage_id",
                                                    "/api/mission/push_start_button"})),
                         seamName);

// ----- The play's end: each mode's end request, and the after-play data a refused end leaves through.

class PuzzleEndRoadFaultTest : public RoadFault<PuzzleSceneTests::PuzzleSceneFixture> {
protected:
    void SetUp() override {
        RoadFault::SetUp();
        Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetGameTime(10.0f);
    }
    // The play came to the faulted request and left for the result scene, Home or the title, where the
    // player could tap.
    static void expectThePlayLeft(const Seam& seam, const Walk& walked) {
        ASSERT_GT(requestsTo(seam.path), 0u) << "the road never came to the faulted request";
        EXPECT_TRUE(walked.tappable) << "nothing to tap after the fault";
        EXPECT_TRUE(walked.rested) << "stuck after " << describe(walked.dialogs);
        const std::string at = restedAt();
        EXPECT_TRUE(at == "GameResult" || at == "Home" || at == "Title") << at;
    }
};

TEST_P(PuzzleEndRoadFaultTest, ThePlayLeavesForAScreenThatTakesTaps) {
    using Mode = PuzzleSceneTests::Mode;
    const Seam seam = GetParam();
    const std::string path = seam.path;
    const Mode mode = path == "/api/score_attack/result_puzzle"          ? Mode::ScoreAttack
                      : path == "/api/event/result_event_mission"       ? Mode::Macaron
                      : path == "/api/event/result_event_tower_mission" ? Mode::Tower
                                                                        : Mode::Mission;
    if (path == "/api/home/get_basic_data_after_puzzle") {
        // Only a refused end goes through the after-play data on its own way home.
        answer("/api/mission/result_puzzle", {{"errors", refusal(1)}});
    }
    failOnce(seam.path, *seam.fault);
    open(args(mode));
    ASSERT_TRUE(stepUntil(playing));
    ASSERT_TRUE(stepUntil([] { return scene() && scene()->IsEndRequested(); }));
    expectThePlayLeft(seam, walk(seam.path, *seam.fault, [] { return false; },
                                 [](const auto& c, int n) { return stepUntil(c, n); }));
}

INSTANTIATE_TEST_SUITE_P(PlayEnd, PuzzleEndRoadFaultTest,
                         ::testing::ValuesIn(seams({"/api/mission/result_puzzle",
                                                    "/api/score_attack/result_puzzle",
                                                    "/api/event/result_event_mission",
                                                    "/api/event/result_event_tower_mission",
                                                    "/api/home/get_basic_data_after_puzzle"})),
                         seamName);

// ----- The encore: its request answered with a fault once the player has taken the offer.

class EncoreRoadFaultTest : public PuzzleEndRoadFaultTest {
protected:
    void SetUp() override {
        PuzzleEndRoadFaultTest::SetUp();
        // The encore ticket's row: five jewels.
        Brevant::Data::TypeMap::MasterData::ItemMst encore;
        encore.itemMstId = 701;
        encore.itemCategory = 7;
        encore.jewel = 5;
        fill(Brevant::Data::TypeMap::MasterData::ItemMasterTables::Current().items,
             std::vector<Brevant::Data::TypeMap::MasterData::ItemMst>{encore});
    }
};

// A failed encore closes as the player's no would (showtime, the last bonus, the end) unless a retry
// takes it through; either way it is paid at most once.
TEST_P(EncoreRoadFaultTest, AFailedEncoreEndsThePlayOnAScreenThatTakesTaps) {
    const Seam seam = GetParam();
    Brevant::App::ClientData::User& user = Brevant::Core::Manager::DataManager::Instance().User();
    user.SetJewelFree(2);
    user.SetJewel(10);
    failOnce(seam.path, *seam.fault);
    PuzzleSceneTests::ScenePuzzle& play = open(args(PuzzleSceneTests::Mode::ScoreAttack));
    ASSERT_TRUE(stepUntil(playing));
    play.gameMain->OnSelfEncoreBtn();
    using Brevant::Scenes::Puzzle::UIPopupEncoreConfirm;
    ASSERT_TRUE(stepUntil([] { return UIPopupEncoreConfirm::Current() != nullptr; }));
    UIPopupEncoreConfirm::Current()->OnYes();
    expectThePlayLeft(seam, walk(seam.path, *seam.fault, [] { return false; },
                                 [](const auto& c, int n) { return stepUntil(c, n); }));
    const bool paid = user.Jewel() != 10u || user.JewelFree() != 2u;
    if (paid) {
        EXPECT_EQ(user.JewelFree(), 0u) << "paid more than once";
        EXPECT_EQ(user.Jewel(), 7u) << "paid more than once";
    }
}

INSTANTIATE_TEST_SUITE_P(Encore, EncoreRoadFaultTest, ::testing::ValuesIn(seams({"/api/puzzle_middle/encore"})),
                         seamName);

// ----- The result pages' way back: the after-play data, the boost count, the stage's pre-game entry.

using ResultRoadFaultTest = RoadFault<ResultSceneTests::ResultSceneFixture>;

TEST_P(ResultRoadFaultTest, TheWayBackEndsOnAScreenThatTakesTaps) {
    const Seam seam = GetParam();
    failOnce(seam.path, *seam.fault);
    open(argsOf(resultOf(ResultSceneTests::Mode::Mission, helper(true))));
    const Walk walked = walk(seam.path, *seam.fault, [] { return false; },
                             [](const auto& c, int n) { return until(c, n); }, true);
    ASSERT_GT(requestsTo(seam.path), 0u) << "the road never came to the faulted request";
    EXPECT_TRUE(walked.tappable) << "nothing to tap after the fault";
    EXPECT_TRUE(walked.rested) << "stuck after " << describe(walked.dialogs);
    const std::string at = restedAt();
    EXPECT_TRUE(at == "PreGame" || at == "Home" || at == "Title") << at << " after " << ::testing::PrintToString(sentPaths());
}

INSTANTIATE_TEST_SUITE_P(WayBack, ResultRoadFaultTest,
                         ::testing::ValuesIn(seams({"/api/home/get_basic_data_after_puzzle",
                                                    "/api/cheering_boost/select_cheering_boost_count",
                                                    "/api/mission/prepare_puzzle"})),
                         seamName);

}  // namespace RoadFaultTests
}  // namespace
