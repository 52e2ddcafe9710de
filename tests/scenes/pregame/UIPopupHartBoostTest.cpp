/*
 * Opens the heart boost popup over a test popup layer and checks its heart buttons, bonus figures,
 * wording per mode, and what starting or closing does. The chosen number of hearts lives in
 * DataManager's HeartCount: opening the popup reads it and holds it to the allowed range, a heart
 * button writes it, and the next popup starts from it again. The start callback appends "start" to
 * the fixture's calls list, which is how the tests tell a start from a plain close. Hearts held,
 * the event and HeartCount have to be set before the popup is opened.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/layout/UiFixture.h"
#include "engine/loop/Screen.h"
#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "scenes/pregame/PreGamePopupAssets.h"
#include "scenes/pregame/UIPopupHartBoostController.h"
#include "scenes/pregame/UIPopupHartBoostTemplate.h"
#include "scenes/pregame/UIPopupHartBoostView.h"
#include "support/FrameStepping.h"
#include "ui/PopupFixture.h"

namespace {
namespace UIPopupHartBoostTests {

using Brevant::App::PreGame::UIPopupHartBoostController;
using Brevant::App::PreGame::UIPopupHartBoostTemplate;
using Brevant::App::PreGame::UIPopupHartBoostView;
using Brevant::Core::Manager::DataManager;
using Target = UIPopupHartBoostController::EFirstTargetUI;

// The popup's contents registered where the pre-game scene keeps them, over a popup layer, with a
// macaron event running whose item is the "マカロン".
class UIPopupHartBoostTest : public UITests::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        PreGameTests::RegisterPreGamePopup({UIPopupHartBoostTemplate::Make()});
        // The popup takes its item name from this event, so it has to be in place before open().
        auto event = std::make_shared<DataManager::EventCycleMst>();
        event->eventId = 77;
        event->komaName = "マカロン";
        data().SetEventCycleMst(event);
        // Each heart after the first adds this much to the EXP bonus: three hearts give (3 - 1) *
        // 10 = 20.
        data().BaseHeartBoostRate = 10;
        data().HeartCount = 1;
        hearts(3);
    }
    static DataManager& data() { return DataManager::Instance(); }
    // Call it before open(), because the popup's HeartMax follows the hearts held.
    static void hearts(std::int32_t count) { data().User().UpdateStamina(count, 3600); }

    // EXPECT_NE lets the test run on after a failure, so callers assert the pointer again before
    // they use it.
    UIPopupHartBoostController* open(Target target) {
        auto* popup = UIPopupHartBoostController::Create([this] { calls.push_back("start"); }, target);
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // One entry per heart button, where index 0 stands for one heart; it tells which buttons can
    // be pressed, while lit() tells which one is shown as chosen.
    static std::vector<bool> enabled(const UIPopupHartBoostView& view) {
        std::vector<bool> shown;
        for (const auto& heart : view.buttonHeart) {
            shown.push_back(heart.button->Interactable());
        }
        return shown;
    }
    static std::vector<bool> lit(const UIPopupHartBoostView& view) {
        std::vector<bool> shown;
        for (const auto& heart : view.buttonHeart) {
            shown.push_back(heart.imageOn->ActiveSelf());
        }
        return shown;
    }
};

TEST_F(UIPopupHartBoostTest, TheHeartsHeldEnableTheirButtonsAndEachExtraHeartAddsTheBonus) {
    auto* popup = open(Target::PreGame);
    ASSERT_NE(popup, nullptr);
    const UIPopupHartBoostView& view = *popup->view;
    EXPECT_EQ(view.Data().HeartMax, 3);
    // Three hearts are held, so the first three of the five buttons can be pressed.
    EXPECT_EQ(enabled(view), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(lit(view), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(view.objNonUp->ActiveSelf()) << "one heart gives no bonus";
    EXPECT_FALSE(view.textGetExp->GetSceneObject()->ActiveSelf());

    // Index 2 is the choice of three hearts. Only that button lights up, not the ones before it.
    view.buttonHeart[2].button->Press();
    EXPECT_EQ(data().HeartCount, 3);
    EXPECT_EQ(lit(view), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(view.textGetExp->Text(), "20");
    EXPECT_FALSE(view.objNonUp->ActiveSelf());
    EXPECT_EQ(view.textUseHart->Text(), "3");
    // The item figure is the heart count itself, while the EXP figure counts only the two extra
    // hearts.
    EXPECT_EQ(view.textGetItem->Text(), "3");
    EXPECT_EQ(view.textUseHartButton->Text(), "3");
}

TEST_F(UIPopupHartBoostTest, TheCountStartsFromTheChosenUseHeldToTheHeartsThereAre) {
    struct Case {
        std::int32_t held;
        std::int32_t chosen;
        std::int32_t heartMax;
        std::int32_t shown;
    };
    // With 12 hearts held the maximum stops at the five buttons, and a choice of 4 stands while 0
    // is raised to 1. With 2 held, a choice of 4 drops to 2. With none held the maximum is 0, yet
    // the count still shows 1.
    for (const Case& start : {Case{12, 4, 5, 4}, Case{12, 0, 5, 1}, Case{2, 4, 2, 2}, Case{0, 1, 0, 1}}) {
        SCOPED_TRACE(start.held);
        hearts(start.held);
        data().HeartCount = start.chosen;
        // Each round opens a further popup without closing the one before, so the checks use only
        // the pointer just returned.
        auto* popup = open(Target::ScoreAttack);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->view->Data().HeartMax, start.heartMax);
        EXPECT_EQ(popup->view->textUseHart->Text(), std::to_string(start.shown));
        // Opening alone writes the adjusted count back, before any button is pressed.
        EXPECT_EQ(data().HeartCount, start.shown) << "the use sent is the use shown";
    }
}

TEST_F(UIPopupHartBoostTest, EachModeExplainsWhatTheBoostDoesToItsItem) {
    struct Case {
        Target target;
        const char* itemName;
        bool macaronBlock;
        const char* comment;
        const char* attention;
    };
    const char* eventComment =
        "ブースト機能を使うと、\nハートの消費数に応じて\n獲得マカロン数と獲得EXPを\n増やせるよ！";
    const char* towerComment =
        "ブースト機能を使うと、\nハートの消費数に応じて\n獲得イベントポイント数と獲得EXPを\n増やせるよ！";
    // Only the two event modes show the macaron block and name the item in the comment; the others
    // share one plain comment. EventTower uses its own item name in place of the event's, and the
    // bonus stage has none, which leaves its sentences with just the prefix.
    for (const Case& mode : {
             Case{Target::EventMacaron, "マカロン", true, eventComment, "ハートを多く使うと獲得マカロンが増えます"},
             Case{Target::EventTower, "イベントポイント", true, towerComment,
                  "ハートを多く使うと獲得イベントポイントが増えます\n獲得イベントポイントはイベント期間中のみ有効です"},
             Case{Target::PreGame, "マカロン", false, "使うハートの数を選んでください",
                  "ハートを多く使うと獲得マカロンが増えます\n獲得マカロンはイベント期間中のみ有効です"},
             Case{Target::ScoreAttack, "マカロン", false, "使うハートの数を選んでください",
                  "ハートを多く使うと獲得マカロンが増えます\n獲得マカロンは今週のスコアに加算されます"},
             Case{Target::EventMacaronBonusStage, "", false, "使うハートの数を選んでください",
                  "ハートを多く使うと獲得が増えます\n獲得には効果がありません"},
             Case{Target::UnitEdit, "マカロン", false, "使うハートの数を選んでください", ""},
         }) {
        SCOPED_TRACE(static_cast<int>(mode.target));
        auto* popup = open(mode.target);
        ASSERT_NE(popup, nullptr);
        const UIPopupHartBoostView& view = *popup->view;
        EXPECT_EQ(view.Data().EventItemName, mode.itemName);
        EXPECT_EQ(view.textItemName->Text(), std::string("獲得") + mode.itemName);
        EXPECT_EQ(view.objMacaronBlock->ActiveSelf(), mode.macaronBlock);
        EXPECT_EQ(view.textComment->Text(), mode.comment);
        EXPECT_EQ(view.textAttention->Text(), mode.attention);
    }
}

TEST_F(UIPopupHartBoostTest, OutsideAnEventTheItemNameIsEmpty) {
    // EventTower shows a fixed item name while an event runs, so an empty name here shows that the
    // missing event decides first.
    data().SetEventCycleMst(nullptr);
    auto* popup = open(Target::EventTower);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->view->Data().EventItemName, "");
}

TEST_F(UIPopupHartBoostTest, StartGoesOnOnceAndClosesTheFrameWhileAnotherCloseGoesNowhere) {
    auto* popup = open(Target::PreGame);
    ASSERT_NE(popup, nullptr);
    // Index 1 chooses two hearts, the count that the second popup is expected to show.
    popup->view->buttonHeart[1].button->Press();
    popup->GetTransform()->Find("Start")->GetComponent<Brevant::UI::UIButton>()->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    // Closing takes some frames, so the test waits until the layer shows no popup before it opens
    // the next one.
    ASSERT_TRUE(TestSupport::StepFramesUntil([] { return !Layer()->GetIsPopupViewing(); }));

    auto* again = open(Target::PreGame);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->view->textUseHart->Text(), "2") << "the choice stays in the same start menu";
    // Closes through the layer instead of the Start button, so calls must still hold the single
    // entry from the first popup.
    Layer()->ClosePopupFlont();
    ASSERT_TRUE(TestSupport::StepFramesUntil([] { return !Layer()->GetIsPopupViewing(); }));
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    EXPECT_EQ(data().HeartCount, 2);
}

// Touches put down where the laid-out popup shows its buttons, as a finger would.
TEST_F(UIPopupHartBoostTest, TapsOnTheLaidOutPopupChooseTheHeartsAndStart) {
    // Press() acts on a button directly, but a touch has to find its target by position. That is
    // why this test fixes the screen size and gives the layer a hit test before the popup is
    // opened.
    Engine::Screen::SetSize(1000, 2000);
    Layer()->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
    auto* popup = open(Target::PreGame);
    ASSERT_NE(popup, nullptr);
    // Gives the popup time to open and be laid out, since the taps aim at the boxes its buttons
    // occupy at that moment.
    Frames(60);
    auto tap = [](const Engine::Component& target) {
        const Engine::Rect box = UiTests::WorldBox(target.GetTransform()->GetLayoutRect());
        UiTests::Tap(box.Center());
    };
    tap(*popup->view->buttonHeart[2].button);
    ASSERT_TRUE(TestSupport::StepFramesUntil([] { return DataManager::Instance().HeartCount == 3; }));
    // Index 4 asks for five hearts with three held. Nothing should change, so there is no
    // condition to wait for and a fixed number of frames is stepped instead.
    tap(*popup->view->buttonHeart[4].button);
    Frames(30);
    EXPECT_EQ(data().HeartCount, 3) << "a heart past those held is not taken";
    tap(*popup->GetTransform()->Find("Start")->GetComponent<Brevant::UI::UIButton>());
    ASSERT_TRUE(TestSupport::StepFramesUntil([this] { return !calls.empty(); }));
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
}

}  // namespace UIPopupHartBoostTests
}  // namespace
