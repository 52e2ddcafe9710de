/*
 * Drives the pre-game controller against scripted server answers and checks what is sent, what is
 * booked and where the player ends up. A test prepares data and answers, opens the screen, brings
 * it to its start menu and presses start. A press asks the maintenance countdown, lets the player
 * choose hearts, sends the start and goes on to the puzzle, and most tests stop it at one of these
 * steps. Popups, requests and scene changes finish some frames later, so the tests poll with until
 * for what must happen and run a fixed number of frames for what must not.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/VersionManager.h"
#include "player/missions/SecretMission.h"
#include "scenes/friends/shared/ProfileGetTitleController.h"
#include "scenes/pregame/BoostRows.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/ScenePreGameLogic.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/UIPopupHartBoostController.h"
#include "scenes/pregame/UIPopupHartBoostView.h"
#include "scenes/pregame/UIPopupPuzzleItemUse.h"
#include "scenes/pregame/UIPuzzleBoostItemView.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/puzzle/ScenePuzzleArgs.h"
#include "scenes/shop/heart/HeartShopTemplates.h"
#include "scenes/shop/shared/HeartShopController.h"
#include "scenes/teamedit/shared/PageTeamEditController.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MissionMasterTables.h"
#include "ui/header/HeaderTemplate.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/widgets/SceneChange.h"

namespace {
namespace ScenePreGameControllerTests {

using Brevant::App::PreGame::UIPopupHartBoostController;
using Brevant::App::PreGame::UIPopupPuzzleItemUse;
using Brevant::Scenes::Puzzle::ScenePuzzleArgs;
using Center = Brevant::App::PreGame::ScenePreGameView::CenterButtonType;
using Localizer = Brevant::Localizer::LocalizeUtil;
using PreGameTests::ArrivalController;
using PreGameTests::DataManager;
using PreGameTests::GameMode;
using PreGameTests::PreGameArgs;
using PreGameTests::ScenePreGameController;
using Target = PreGameArgs::EFirstTargetUI;

constexpr const char* StartPath = "/api/mission/push_start_button";
constexpr const char* CountdownPath = "/api/global/get_maintenance_countdown";
constexpr const char* ContentReportPath = "/api/content_open/add_content_type";

// Adds to the shared scene fixture the steps that a press of the start button needs, along with
// the master rows for secret missions and boost items. The helpers are static and keep no state of
// their own; they look up popups and dialogs in the live scene each time.
class ScenePreGameControllerTest : public PreGameTests::PreGameSceneFixture {
protected:
    // Polls until a heart popup exists and returns the first one found, or null when none opened
    // in time. Because it waits, it suits a popup that should come; tests for a popup that should
    // stay away count the components directly.
    static UIPopupHartBoostController* heartPopup() {
        UIPopupHartBoostController* found = nullptr;
        until([&found] {
            const auto popups = Engine::SceneObject::FindComponentsOfType<UIPopupHartBoostController>();
            found = popups.empty() ? nullptr : popups.front();
            return found != nullptr;
        });
        return found;
    }
    // The press of the start button, up to the heart popup's start with the hearts chosen.
    static void startWithHearts(ScenePreGameController& controller, std::int32_t hearts) {
        controller.OnPuzzleStart();
        UIPopupHartBoostController* popup = heartPopup();
        // A failed ASSERT leaves only this helper and not the test that called it, so the test
        // goes on and its own later checks fail too.
        ASSERT_NE(popup, nullptr) << "the heart popup never opened; dialogs: "
                                  << ::testing::PrintToString(DialogTexts());
        // The hearts are chosen before the popup's start is pressed, since that press takes the
        // choice as it stands.
        popup->view->OnClickUseHeart(hearts);
        popup->OnClickStart();
    }
    static std::size_t heartPopups() {
        return Engine::SceneObject::FindComponentsOfType<UIPopupHartBoostController>().size();
    }
    // Polls for a dialog whose whole text equals the argument, so a longer text that merely
    // contains it does not count. The list is read anew on each try, because the dialog may open
    // some frames later.
    static bool dialogShown(const std::string& text) {
        return until([&text] {
            for (const std::string& shown : DialogTexts()) {
                if (shown == text) {
                    return true;
                }
            }
            return false;
        });
    }
    static void answerDialog(bool yes) {
        // back() on an empty list is undefined, so the helper stops here when no dialog is open.
        ASSERT_FALSE(Dialogs().empty());
        // With several dialogs open, the last of the list gets the answer.
        auto* frame = Dialogs().back();
        (yes ? frame->ButtonYes() : frame->ButtonNo()).Press();
    }
    // Waits for the puzzle scene and returns the arguments it was opened with. The result is null
    // when the scene was never reached, and also when its arguments are of another type, because
    // the dynamic cast then yields null. Callers assert on it before reading fields.
    static std::shared_ptr<ScenePuzzleArgs> puzzleArrival() {
        if (!arrivedAt("Puzzle")) {
            return nullptr;
        }
        for (const auto& arrival : ArrivalController::arrivals) {
            if (arrival.scene == "Puzzle") {
                return std::dynamic_pointer_cast<ScenePuzzleArgs>(arrival.args);
            }
        }
        return nullptr;
    }
    // Puts two secret missions of stage 101 into the master table and then gives the player's
    // progress on them. The target is 10 gold: mission 1 has reached it with 10, mission 2 is open
    // and stands at 4, which makes 2 the one still to be played.
    static void secretMissions() {
        using namespace Brevant::Data::TypeMap::MasterData;
        std::vector<MissionSecretMst> rows;
        for (std::int32_t id : {1, 2}) {
            MissionSecretMst row;
            row.missionSecretMstId = id;
            row.stageId = 101;
            // The row's own id and its mission id are the same number, so a request for mission 2
            // carries 2 in both places.
            row.missionId = id;
            row.actionTarget = R"({"value":{"gold":10}})";
            rows.push_back(row);
        }
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        auto& table = MissionMasterTables::Current().secretMissions;
        table.Expand(nullptr);
        // The table is expanded without a callback, so its row count shows when the rows have
        // arrived. The server records follow only after that.
        ASSERT_TRUE(until([&table] { return table.GetCount() == 2; }));
        using Server = Brevant::App::ClientData::Mission::SecretMission::ServerRecord;
        // Mission 2 leaves out isClear, which therefore keeps its default, while isOpen is set for
        // both.
        data().GetMissions().SetServerSecretMission(std::vector<Server>{
            {.stageId = 101, .missionId = 1, .actionData = "10", .isClear = 1, .isOpen = 1},
            {.stageId = 101, .missionId = 2, .actionData = "4", .isOpen = 1},
        });
    }
    using MissionMasterTables = Brevant::Data::TypeMap::MasterData::MissionMasterTables;

    // Boost items 21 (100 gold) and 22 (50 gold), offered from the item master.
    static void boostItems() {
        std::vector<Brevant::Data::TypeMap::MasterData::ItemMst> rows{PreGameTests::BoostRow(21, 100, 10),
                                                                     PreGameTests::BoostRow(22, 50, 5)};
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        auto& table = Brevant::Data::TypeMap::MasterData::ItemMasterTables::Current().items;
        table.Expand(nullptr);
        // As with the secret missions, the helper returns only once both rows can be read from the
        // table.
        ASSERT_TRUE(until([&table] { return table.GetCount() == 2; }));
    }
    // Whether a finger on the middle of the button lands on it, and not on something over it.
    static bool reachable(const Brevant::UI::UIButton& button) {
        const auto corners = button.GetTransform()->GetLayoutRect()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre. With corners at
        // (100, 200) and (300, 260) the finger lands on (200, 230).
        const Engine::Vec2 middle{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
        const auto hits = Engine::CanvasHitTest::RaycastAll(middle);
        // Only the first hit counts. A button that is hit behind something else is not reachable,
        // and neither is one where nothing is hit at all.
        return !hits.empty() && hits.front().object->GetTransform()->IsChildOf(button.GetTransform());
    }
};

// Follows a secret mission from the switch of the field to the payload of its start. Mission 1 is
// complete, so the switch selects mission 2 at index 1, and the start must carry that choice
// together with the team, the hearts and the helper.
TEST_F(ScenePreGameControllerTest, ASecretStartSendsTheChosenSecretMissionTeamHeartsAndHelper) {
    secretMissions();
    // The delayed answer leaves a span in which the start is sent but not yet accepted. The hearts
    // are read in that span.
    sample(StartPath, {{"delay", 0.3}, {"server_time", nullptr}});
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    controller->OnSecretMission();
    // The switch runs behind the scene change, so the chosen mission is read only after that has
    // ended.
    ASSERT_TRUE(until([controller] { return !Brevant::UI::SceneChange::IsSceneChangeing(); }));
    EXPECT_EQ(controller->Arguments()->Music->SecretMissionId(), 2) << "mission 1 is complete, 2 is open";
    EXPECT_EQ(controller->preGameController->SelectIndex(), 1);
    openSpots(*controller, {FieldTests::Secret(1, true, true), FieldTests::Secret(2, true, false)}, true, 1);
    controller->OnChallenge(-1);
    // The start button belongs to this state of the screen, so the press below would mean nothing
    // without it.
    ASSERT_EQ(controller->view->CenterBtnType(), Center::start);

    startWithHearts(*controller, 3);
    ASSERT_TRUE(until([] { return requestsTo(StartPath) == 1; }));
    // The player had three hearts and spends three, which leaves 0 even before the server has
    // answered.
    EXPECT_EQ(data().User().PuzzleStaminaWithRecover(), 0) << "the hearts go at the subtract point";
    const auto puzzle = puzzleArrival();
    ASSERT_NE(puzzle, nullptr);

    const Json sent = sentPayload(StartPath);
    EXPECT_EQ(sent["stageType"], 1);
    // Both ids are 2 because the rows built by secretMissions use one number for the two.
    EXPECT_EQ(sent["missionId"], 2);
    EXPECT_EQ(sent["secretId"], 2);
    EXPECT_EQ(sent["heart"], 3);
    EXPECT_EQ(sent["teamNo"], 2);
    EXPECT_EQ(sent["helperData"]["follow"], 1);
    EXPECT_EQ(sent["helperData"]["getReward"], 0);
    EXPECT_EQ(sent["clientVersion"], Brevant::Core::Manager::VersionManager::Instance().GetLocalVersion(
                                         Brevant::Core::Manager::VersionManager::Category::MASTER));
    // No boost item was switched on, so each list of the payment goes out empty.
    for (const char* list : {"gold", "ticket", "jewel"}) {
        EXPECT_TRUE(sent["itemList"][list].empty()) << list;
    }
    EXPECT_EQ(puzzle->GameMode, GameMode::Secret);
    EXPECT_EQ(data().GameMode, GameMode::Secret);
    ASSERT_NE(puzzle->Helper, nullptr);
    EXPECT_EQ(puzzle->Helper->UserId(), 88);
    // Comparing the whole list fixes both the order and the absence of further requests.
    EXPECT_EQ(sentPaths(),
              (std::vector<std::string>{CountdownPath, "/api/stage_play/add_stage_id", StartPath}))
        << "the stage's first play is told before its start";
}

// The screen's own strip: an item is switched on by a tap where a finger lands, confirmed before the
// start, sent in its payment's list and booked once the start is accepted.
TEST_F(ScenePreGameControllerTest, ABoostItemSwitchedOnInTheStartMenuIsConfirmedSentAndBooked) {
    // The items and the gold are in place before the screen opens, so the strip is built with both
    // items and a purse that can pay for them.
    boostItems();
    data().User().Gold = 500;
    // The header, which previews what the selection leaves, registered across scene loads as the start-up
    // registers it.
    Engine::SceneObject* commonHolder = Engine::SceneObject::Create("CommonAssets");
    commonHolder->MarkPersistent();
    auto* common = commonHolder->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
    common->DirectoryName = "Common";
    // The header is registered as a template under its name, and the assertion on the view's
    // header further down shows that the scene picked it up.
    common->Assets = {std::make_shared<Engine::Template>("Header", Brevant::UI::HeaderTemplate::Build)};
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->view->boostItemView, nullptr) << "the scene builds the strip";
    ASSERT_NE(controller->view->header, nullptr);
    auto& strip = *controller->view->boostItemView;
    ASSERT_EQ(strip.itemList.size(), 2u);
    // The hit test reads laid-out corners, so two frames pass before it to let the layout settle.
    Frames(2);
    ASSERT_TRUE(reachable(*strip.itemList[0]->imageButton)) << "the item takes a tap without its picture";
    strip.itemList[0]->imageButton->Press();
    EXPECT_TRUE(controller->Logic().SelectPuzzleItem.Item(21));
    // Item 21 costs 100 of the 500 gold. The 400 left still cover the 50 of item 22, so its price
    // stays in gold.
    EXPECT_EQ(strip.itemList[1]->textCost->Text(), "50") << "what is left still pays the other in gold";

    startWithHearts(*controller, 1);
    Brevant::UI::UIPopupFramePrefab* confirmation = nullptr;
    ASSERT_TRUE(until([&confirmation] {
        const auto* popup = Engine::SceneObject::FindComponentOfType<UIPopupPuzzleItemUse>();
        // The popup's content does not hold the yes button. That sits on the frame around it,
        // which is found by walking up the parents. The pointer is set anew on each try and stays
        // null until both exist.
        confirmation = popup ? popup->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()
                             : nullptr;
        return confirmation != nullptr;
    })) << "the selection is confirmed before the start";
    // Choosing hearts is not enough while an item is selected: nothing may be sent until the
    // confirmation is answered with yes.
    EXPECT_EQ(requestsTo(StartPath), 0u);
    confirmation->OnClickYes();
    ASSERT_NE(puzzleArrival(), nullptr);
    const Json sent = sentPayload(StartPath)["itemList"];
    // The list carries item ids and not prices. Item 21 was paid in gold, so it stands there alone
    // and the jewel list is empty.
    EXPECT_EQ(sent["gold"], Json::array({21}));
    EXPECT_EQ(sent["jewel"], Json::array());
    // The 100 gold of item 21 are taken from 500 once the start is accepted. Item 22 was never
    // switched on and costs nothing.
    EXPECT_EQ(data().User().Gold, 400u);
}

TEST_F(ScenePreGameControllerTest, AnnouncedMaintenanceAsksFirstWithTheServersMessageAndNoEndsThePress) {
    // The message holds two kinds of placeholder on purpose, so formatting it a second time would
    // change the text and fail the comparison below.
    script(CountdownPath,
           {{"payload",
             {{"getMaintenanceCountdown",
               {{"isSoon", true}, {"expiredTime", 1'900'000'000}, {"message", "{0}%s 12:00"}}}}}});
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    controller->OnPuzzleStart();
    ASSERT_TRUE(dialogShown(Localizer::GetString("PreGameMainte_0002", "{0}%s 12:00")))
        << "the message is the notice's argument as it came";
    answerDialog(false);
    // A popup that must not come cannot be waited for, so some frames run and the scene is then
    // searched directly.
    Frames(10);
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<UIPopupHartBoostController>().empty());

    controller->OnPuzzleStart();
    ASSERT_TRUE(dialogShown(Localizer::GetString("PreGameMainte_0002", "{0}%s 12:00")));
    // Two presses have shown the notice but only one request went out, so the second was answered
    // from what the first had brought.
    EXPECT_EQ(requestsTo(CountdownPath), 1u) << "the held notice answers until it runs out";
    answerDialog(true);
    EXPECT_NE(heartPopup(), nullptr) << "yes goes on to the hearts";
    EXPECT_EQ(requestsTo(StartPath), 0u);
}

// A second press while the first is on its way (asking the countdown, or with its heart popup open) is
// refused, so the countdown is asked, the popup opened, the start sent and the hearts taken once.
TEST_F(ScenePreGameControllerTest, APressWhileTheStartIsOnItsWayIsRefused) {
    script(CountdownPath,
           {{"delay", 0.3},
            {"payload", {{"getMaintenanceCountdown", {{"isSoon", false}, {"expiredTime", 0}, {"message", ""}}}}}});
    // The delay keeps the start unanswered long enough for another press to fall into that span.
    sample(StartPath, {{"delay", 0.3}, {"server_time", nullptr}});
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    controller->OnPuzzleStart();
    // This press falls into the countdown's delay, when there is no popup yet that could show that
    // a start is under way.
    controller->OnPuzzleStart();
    UIPopupHartBoostController* popup = heartPopup();
    ASSERT_NE(popup, nullptr);
    // Now the popup is open. The frames that follow give a wrongly opened second one time to
    // appear before they are counted.
    controller->OnPuzzleStart();
    Frames(20);
    EXPECT_EQ(heartPopups(), 1u);
    EXPECT_EQ(requestsTo(CountdownPath), 1u);

    popup->view->OnClickUseHeart(2);
    popup->OnClickStart();
    // Pressed straight after the popup's start, before the request is known to have gone out; the
    // next press comes after it has.
    controller->OnPuzzleStart();
    ASSERT_TRUE(until([] { return requestsTo(StartPath) == 1; }));
    controller->OnPuzzleStart();
    // Three hearts less two leave one. Taking them twice would ask for four.
    EXPECT_EQ(data().User().PuzzleStaminaWithRecover(), 1) << "two of three hearts, taken once";
    ASSERT_NE(puzzleArrival(), nullptr);
    // Counted again after the arrival, when a second request would have had time to go out.
    EXPECT_EQ(requestsTo(StartPath), 1u);
    EXPECT_EQ(requestsTo(CountdownPath), 1u);
    EXPECT_EQ(sentPayload(StartPath)["heart"], 2);
}

// The first-visit help of the entry is closed and its showing told before a start sends anything: a press
// while the help is open, or while its report has no answer, waits for both.
TEST_F(ScenePreGameControllerTest, AStartWaitsUntilTheEntrysHelpIsClosedAndReported) {
    using Brevant::UI::UIPopupHelp;
    helpTemplate();
    // With no content marked as opened, this entry counts as a first visit and brings up the help.
    data().OpenedContents()->Clear();
    // The answer is held back so the test can look at the screen between the sending of the report
    // and its answer.
    script(ContentReportPath, {{"delay", 0.5}, {"payload", {{"addContentType", 10}}}});
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(UIPopupHelp::Shown().size(), 1u) << "the stage missions' first visit";
    // The back button is locked along with the start, so the player cannot leave while the help is
    // open. It is free again once the report has been answered.
    EXPECT_FALSE(controller->uiBtnBack->Interactable());
    // The press is made once and not repeated. The heart popup that opens further down comes from
    // this same press, which has been waiting.
    controller->OnPuzzleStart();
    Frames(20);
    EXPECT_EQ(requestsTo(CountdownPath), 0u) << "the help is open";

    UIPopupHelp& help = *UIPopupHelp::Shown().back();
    // Steps once per page, so the walk reaches the end of the help whatever its length.
    for (std::size_t page = 0; page < help.Pages().size(); ++page) {
        help.OnClickNext();
    }
    help.onClickClose();
    ASSERT_TRUE(until([] { return requestsTo(ContentReportPath) == 1; }));
    Frames(5);
    EXPECT_EQ(requestsTo(CountdownPath), 0u) << "the report has no answer yet";
    ASSERT_NE(heartPopup(), nullptr) << "the press goes on once the report is answered";
    EXPECT_EQ(sentPayload(ContentReportPath)["contentType"], 10);
    // The content is marked as notified, which is what makes a later visit to it not the first.
    EXPECT_TRUE(data().OpenedContents()->IsNotified(10));
    EXPECT_TRUE(controller->uiBtnBack->Interactable());
    EXPECT_EQ(requestsTo(CountdownPath), 1u);
}

// Each way a press ends without a play lets the next press start again.
TEST_F(ScenePreGameControllerTest, APressEndedWithoutAPlayLetsTheNextOneStart) {
    // Without helpers a start is refused after the hearts are chosen, which gives the second way
    // for a press to end. The first is closing the heart popup.
    data().SetHelpers({});
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    controller->OnPuzzleStart();
    UIPopupHartBoostController* popup = heartPopup();
    ASSERT_NE(popup, nullptr);
    auto* frame = popup->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>();
    ASSERT_NE(frame, nullptr);
    frame->Close();
    // The closed popup must be gone first, or the next search could find it in place of the new
    // one.
    ASSERT_TRUE(until([] { return heartPopups() == 0; }));

    startWithHearts(*controller, 1);
    ASSERT_TRUE(dialogShown(Localizer::GetString(ScenePreGameController::NoHelperNotice)))
        << "closing the hearts ended the press";
    Dialogs().front()->BottomClose().Press();
    // The notice is closed and gone before the third press, so the popup found after it belongs to
    // that press alone.
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));
    controller->OnPuzzleStart();
    EXPECT_NE(heartPopup(), nullptr) << "a start without a helper ends the press";
}

TEST_F(ScenePreGameControllerTest, ARefusedCountdownEndsThePressSilently) {
    // The countdown is answered with an error. The press ends there: no popup follows and the
    // player is told nothing.
    script(CountdownPath, {{"errors", error(3)}});
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    controller->OnPuzzleStart();
    // Waiting for the request first makes sure that the press got as far as asking. Without it,
    // the empty checks below would also hold for a press that did nothing.
    ASSERT_TRUE(until([] { return requestsTo(CountdownPath) == 1; }));
    Frames(20);
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<UIPopupHartBoostController>().empty());
    EXPECT_TRUE(DialogTexts().empty());
}

TEST_F(ScenePreGameControllerTest, WithoutHeartsTheStartOffersTheHeartShop) {
    // The heart popup still opens at zero hearts and a heart can still be chosen in it. The
    // shortage is met only when its start is pressed.
    hearts(0);
    // The heart shop, among the common parts as the start-up registers them, across scene loads.
    Engine::SceneObject* commonHolder = Engine::SceneObject::Create("CommonAssets");
    commonHolder->MarkPersistent();
    auto* common = commonHolder->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
    common->DirectoryName = "Common";
    common->Assets = {std::make_shared<Engine::Template>(Brevant::Scenes::HeartShop::HeartShopTemplates::ShopName,
                                                         Brevant::Scenes::HeartShop::HeartShopTemplates::BuildShop)};
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    startWithHearts(*controller, 1);
    ASSERT_TRUE(dialogShown(Localizer::GetString("PreGame_0005")));
    // Yes opens the shop over this screen and does not continue the start, so no request for the
    // start may follow even after the answer.
    answerDialog(true);
    ASSERT_TRUE(until([] { return Brevant::UI::HeartShopController::Current() != nullptr; }));
    EXPECT_EQ(sentPayload("/api/shop/select_shop_item_list")["shopType"], 1);
    EXPECT_EQ(requestsTo(StartPath), 0u) << "the press ends; the player starts again";
    // The scene change must not be left marked as running, since the controller stays on this
    // screen and has to take another press.
    EXPECT_FALSE(Brevant::UI::SceneChange::IsSceneChangeing());
    controller->OnPuzzleStart();
    EXPECT_NE(heartPopup(), nullptr);
}

TEST_F(ScenePreGameControllerTest, TheTutorialStageReportsItsFirstPlayAndChoosesNoHearts) {
    // Set before the screen opens, so the press finds the flag in place and goes from the
    // countdown to the start without the heart popup.
    data().Tutorial().IsTutorialStagePlaying = true;
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    controller->OnPuzzleStart();
    ASSERT_NE(puzzleArrival(), nullptr);
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<UIPopupHartBoostController>().empty());
    EXPECT_EQ(sentPaths(),
              (std::vector<std::string>{CountdownPath, "/api/stage_play/add_stage_id", StartPath}));
    // Nobody chose a number, so the value sent is the one that entering the start menu had put
    // there.
    EXPECT_EQ(sentPayload(StartPath)["heart"], 1) << "a challenge resets the hearts to one";
}

TEST_F(ScenePreGameControllerTest, AFailedLoadLogsOutOnceAndSendsNoStart) {
    // Two assets are missing, so two loads fail. Both are marked before the screen opens, as
    // loading may begin with the entry.
    stageBg->missing = true;
    outline->missing = true;
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    startWithHearts(*controller, 1);
    ASSERT_TRUE(dialogShown(Localizer::GetString("Network_0013")));
    Frames(20);
    // The comparison covers the whole list of dialogs, so a second notice for the second failed
    // load would show up here after the extra frames.
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{Localizer::GetString("Network_0013")}) << "the first failure acts, once";
    Dialogs().front()->BottomClose().Press();
    EXPECT_TRUE(arrivedAt("Title"));
    EXPECT_EQ(requestsTo(StartPath), 0u);
}

TEST_F(ScenePreGameControllerTest, ARefusedStartGivesTheHeartsBackAndTheScreenAgain) {
    // The refusal brings its own text, and that text is what the dialog must show.
    script(StartPath, {{"errors", error(7, "stage closed")}});
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    startWithHearts(*controller, 2);
    ASSERT_TRUE(dialogShown("stage closed"));
    // Two of three hearts were taken for the start, and the refusal brings the count back to 3.
    EXPECT_EQ(data().User().PuzzleStaminaWithRecover(), 3);
    // The curtain had started to close for the puzzle and must be released, and no scene may have
    // been reached.
    EXPECT_FALSE(Brevant::UI::SceneChange::IsSceneChangeing());
    EXPECT_TRUE(ArrivalController::arrivals.empty());
    Dialogs().front()->BottomClose().Press();
    controller->OnPuzzleStart();
    EXPECT_NE(heartPopup(), nullptr) << "the refusal ended the press";
    // The heart popup opened only to prove that a new press works. It has to be gone before back
    // is pressed, so that back acts on the screen itself.
    heartPopup()->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()->Close();
    ASSERT_TRUE(until([] { return heartPopups() == 0; }));
    controller->OnBack();
    EXPECT_EQ(controller->view->CenterBtnType(), Center::challenge) << "the back button works again";
}

TEST_F(ScenePreGameControllerTest, AStartWithoutAHelperIsRefusedBeforeTheHeartsAreTaken) {
    data().SetHelpers({});
    // challengeFirstSpot reaches the start menu without a helper too, so the refusal belongs to
    // the start and not to the entry.
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    startWithHearts(*controller, 2);
    ASSERT_TRUE(dialogShown(Localizer::GetString(ScenePreGameController::NoHelperNotice)));
    // All three hearts are still there, and no scene change is running that would have to be
    // undone.
    EXPECT_EQ(data().User().PuzzleStaminaWithRecover(), 3);
    EXPECT_FALSE(Brevant::UI::SceneChange::IsSceneChangeing());
    EXPECT_EQ(requestsTo(StartPath), 0u);
}

// Runs back from four states in one loop. Score attack goes home and clears the mode, a mission
// returns to its panel, and the bonus stage returns to the panel of the Macaron mode. While the
// scene is changing, back does nothing.
TEST_F(ScenePreGameControllerTest, BackLeavesOrReturnsToThePanelByWhereThePlayerIs) {
    struct Case {
        const char* name;
        std::shared_ptr<PreGameArgs> args;
        GameMode modeBefore;
        bool sceneChanging;
        bool leavesHome;
        GameMode modeAfter;
    };
    auto bonus = PreGameArgs::CreateEventPage(stage(), nullptr, GameMode::MacaronBonusStage, nullptr, false);
    // The record is pointed at the bonus stage by hand, and back has to turn this target into
    // EventMacaron again.
    bonus->SetFirstTargetUI(Target::EventMacaronBonusStage);
    auto event = std::make_shared<DataManager::EventCycleMst>();
    event->eventId = 5;
    // The event's times reach from long past to far ahead, so the date on which the test runs does
    // not matter.
    event->eventStartTime = longAgo;
    event->eventEndTime = farAhead;
    data().SetEventCycleMst(event);
    for (const Case& c : {
             Case{"score attack start menu",
                  PreGameArgs::CreateScoreAttack(stage(), nullptr, GameMode::ScoreAttack, nullptr),
                  GameMode::ScoreAttack, false, true, GameMode::None},
             Case{"mission start menu", missionArgs(), GameMode::Mission, false, false, GameMode::Mission},
             Case{"bonus stage start menu", bonus, GameMode::MacaronBonusStage, false, false,
                  GameMode::Macaron},
             Case{"curtain closing for the puzzle", missionArgs(), GameMode::Mission, true, false,
                  GameMode::Mission},
         }) {
        SCOPED_TRACE(c.name);
        // The arrivals are shared between cases. Without clearing them, the trip home of the first
        // case would count for the later ones.
        ArrivalController::arrivals.clear();
        ScenePreGameController* controller = open(c.args);
        ASSERT_NE(controller, nullptr);
        openSpots(*controller, FieldTests::StageMissions(3, 0, controller->Arguments()->Music->Id()));
        // Some records open on the start menu already, so the challenge is pressed only where it
        // is still needed.
        if (controller->view->CenterBtnType() != Center::start) {
            controller->OnChallenge(-1);
        }
        ASSERT_EQ(controller->view->CenterBtnType(), Center::start);
        // The mode and the scene change flag are set after the screen has opened, so the entry
        // cannot overwrite them and the result depends on back alone.
        data().GameMode = c.modeBefore;
        Brevant::UI::SceneChange::SetIsSceneChangeing(c.sceneChanging);
        controller->OnBack();
        EXPECT_EQ(arrivedAt("Home"), c.leavesHome);
        EXPECT_EQ(data().GameMode, c.modeAfter);
        // A player who left has no panel to look at, and during a scene change the screen stays as
        // it was, so only the remaining cases check the return.
        if (!c.leavesHome && !c.sceneChanging) {
            EXPECT_EQ(controller->view->CenterBtnType(), Center::challenge);
            EXPECT_TRUE(controller->missionField->IsShown());
        }
        // The pointer picks out the bonus case. Its record itself must have changed, because that
        // record decides which panel is shown.
        if (c.args == bonus) {
            EXPECT_EQ(bonus->FirstTargetUI, Target::EventMacaron);
        }
        // The flag outlives the controller, so it is cleared for the next case.
        Brevant::UI::SceneChange::SetIsSceneChangeing(false);
    }
}

TEST_F(ScenePreGameControllerTest, TeamEditingReturnsToItsPanelOrHomeWithTheBoostCountItCouldGet) {
    struct Case {
        const char* name;
        std::shared_ptr<PreGameArgs> args;
        bool countRefused;
        bool home;
        std::int32_t boost;
    };
    auto previous = std::make_shared<PreGameArgs::BoostCount>();
    // Two cases share this object. The field case ends at 45, and the refused case after it still
    // expects 7, so a new count has to replace the pointer in the record and must not be written
    // into this object.
    previous->selectCheeringBoostCount.totalBoost = 7;
    auto fromField = missionArgs();
    fromField->BoostList = previous;
    auto refused = missionArgs();
    refused->BoostList = previous;
    for (const Case& c : {Case{"unit edit", PreGameArgs::CreateUnitEdit(), false, true, 45},
                          Case{"from the field", fromField, false, false, 45},
                          Case{"count refused", refused, true, false, 7}}) {
        SCOPED_TRACE(c.name);
        ArrivalController::arrivals.clear();
        // The answer is set anew for each case, so none depends on what the one before it left
        // behind.
        if (c.countRefused) {
            script("/api/cheering_boost/select_cheering_boost_count", {{"errors", error(4)}});
        } else {
            sample("/api/cheering_boost/select_cheering_boost_count", {{"server_time", nullptr}});
        }
        ScenePreGameController* controller = open(c.args);
        ASSERT_NE(controller, nullptr);
        // A record made for unit editing opens the editor by itself. The others open on the field
        // and go to the editor from there.
        if (c.args->FirstTargetUI != Target::UnitEdit) {
            controller->openUnitEdit();
        }
        const auto pages =
            Engine::SceneObject::FindComponentsOfType<Brevant::Scenes::TeamEdit::PageTeamEditController>();
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_FALSE(controller->uiBtnBack->Interactable()) << "no back while the editor is open";
        // Ending the page is what asks for the boost count again, since the team may have changed.
        pages.front()->End();
        if (c.home) {
            EXPECT_TRUE(arrivedAt("Home"));
            continue;
        }
        // The back button is freed at the end of the return, so it shows when the count has been
        // settled, whether the answer came or was refused.
        ASSERT_TRUE(until([&] { return controller->uiBtnBack->Interactable(); }));
        EXPECT_EQ(c.args->BoostList->selectCheeringBoostCount.totalBoost, c.boost);
        EXPECT_TRUE(controller->missionField->IsShown());
        // The editor goes away after the return, so its removal is waited for and not read at
        // once.
        EXPECT_TRUE(until([] {
            return Engine::SceneObject::FindComponentsOfType<
                       Brevant::Scenes::TeamEdit::PageTeamEditController>()
                .empty();
        }));
        EXPECT_FALSE(arrivedAt("Home"));
    }
}

TEST_F(ScenePreGameControllerTest, EarnedTitlesShowOnceAndAnOutdatedContentLogsOut) {
    auto args = missionArgs();
    args->basicData = std::make_shared<PreGameArgs::BasicData>();
    args->basicData->popTitles = {{.titleMstId = 12}};
    ScenePreGameController* controller = open(args);
    ASSERT_NE(controller, nullptr);
    using Brevant::Scenes::Friends::ProfileGetTitleController;
    ASSERT_TRUE(until(
        [] { return !Engine::SceneObject::FindComponentsOfType<ProfileGetTitleController>().empty(); }));
    auto* titles = Engine::SceneObject::FindComponentsOfType<ProfileGetTitleController>().front();
    ASSERT_EQ(titles->Shown().size(), 1u);
    int finished = 0;
    // The callback has run before the next line, without a frame in between, although the first
    // titles popup is still open. Whatever follows this step is therefore not held up by it.
    controller->OpenGetUserTitlesPopup([&finished] { ++finished; });
    EXPECT_EQ(finished, 1) << "a second titles step runs on at once";
    titles->Close();

    // The selected stage is changed by hand after the entry, so the step finds an id that does not
    // belong to the stage on screen.
    data().SellectedStageMstId = 999;
    controller->openGetUserTitlesPopup();
    EXPECT_TRUE(dialogShown(Localizer::GetString("PreGame_0004")));
}

}  // namespace ScenePreGameControllerTests
}  // namespace
