/*
 * Draws the present box and its popups in a real window and hands each finished screen to the
 * window's Expect under a picture name. SetUp skips the test where no window can be had; otherwise
 * it builds the fixture, opens the window and stores the names that the rows show. The two page
 * tests start from waiting(), which holds the clock so that the time left is the same on each run,
 * while the popup tests fill in their data directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/home/present/PresentBoxFixture.h"
#include "scenes/home/shared/present/PresentBoxSkillTicketController.h"
#include "scenes/pregame/PreGamePictureWindow.h"

namespace {
namespace PresentBoxPictures {

using namespace PresentBoxTests;
using Result = Brevant::UI::PresentBox::PresentBoxMainLogic::ReceiveResult;
using State = Brevant::UI::PresentBox::PresentBoxMainLogic::ReceiveState;

// The present box and its popups in a window under Xvfb, in the game's own catalog: gold, hearts and two
// cards waiting, one of them a drawn card.
class PresentBoxPictureTest : public PresentBoxFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    void SetUp() override {
        // The skip leaves SetUp before the fixture is built, so TearDown has to cope with a test
        // that never started.
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        PresentBoxFixture::SetUp();
        window.Open();
        names();
    }
    void TearDown() override {
        // gtest runs TearDown after a skip too; a closed window means there is nothing to undo.
        // Otherwise the backend is detached first and the window closed last, so the scene is
        // taken down while the window still exists.
        if (window.IsOpen()) {
            Window::DetachBackend();
            PresentBoxFixture::TearDown();
            window.Close();
        }
    }
    PresentBoxMainController* waiting() {
        Json gold = present(1, 1, 1);
        gold["num"] = 1000;
        gold["comment"] = "ログインボーナス";
        Json heart = present(2, 2, 2);
        // The backslash and n are two characters in the data, so this row also shows a comment
        // broken over two lines.
        heart["comment"] = "メンテナンスのお詫び\\n5個お届けします";
        heart["num"] = 5;
        Json card = present(3, 101, 5001);
        card["comment"] = "イベント報酬";
        card["num"] = 1;
        Json drawn = present(4, 102, 5002);
        drawn["comment"] = "カードガチャ";
        drawn["num"] = 1;
        PresentBoxMainController* box = open(Json::array({gold, heart, card, drawn}));
        // The limits are told from the held clock: the page is shown again under it.
        holdClock();
        // open() can return null, and the tests assert on that after this function returns.
        if (box) {
            box->OnClickReceipt();
        }
        return box;
    }

    Window window;
};

TEST_F(PresentBoxPictureTest, TheWaitingPageWithGoodsAndCards) {
    ASSERT_NE(waiting(), nullptr);
    Window::Expect("home_present_box_waiting.png", 40);
}

TEST_F(PresentBoxPictureTest, TheTakenPageWithTheDaysTheyWereTaken) {
    PresentBoxMainController* box = waiting();
    ASSERT_NE(box, nullptr);
    // Taken rows name their object receivedItemDataId and carry receivedTime instead of a limit.
    // The second time is 18:30 UTC on 20 December 2026, which is 03:30 on the 21st in Japan, so
    // its day depends on the time zone.
    sample(HistoryPath, {{"with", {{"history", Json::array({{{"presentDataId", 9}, {"receivedItemDataId", 1},
                                                              {"presentType", 1}, {"num", 500},
                                                              {"comment", "ログインボーナス"},
                                                              {"receivedTime", 1798103100}},
                                                             {{"presentDataId", 8}, {"receivedItemDataId", 5001},
                                                              {"presentType", 102}, {"num", 1},
                                                              {"comment", "カードガチャ"},
                                                              {"receivedTime", 1797791400}}})}}}});
    box->OnClickHistory();
    ASSERT_TRUE(until([box] { return box->view->historyBlock->ActiveSelf(); }));
    Window::Expect("home_present_box_taken.png", 40);
}

TEST_F(PresentBoxPictureTest, TheListOfAPartialTake) {
    Result result;
    result.State = State::SomeReceive;
    // Names and quantities pair up by index: 1000 gold and 5 hearts.
    result.Name = {"ゴールド", "ハート"};
    result.Quantity = {1000, 5};
    UIDialogReceiveItem::Open(result, nullptr);
    Window::Expect("home_present_received.png", 40);
}

TEST_F(PresentBoxPictureTest, TheSkillTicketOfAMemberAtItsMaximum) {
    Brevant::UI::PresentBox::PresentBoxSkillTicketView::ClassData data;
    data.ItemId = 1;
    data.ItemName = "スキルチケット";
    data.MemberId = 1001;
    data.MemberName = "星野 りん\nステージ衣装";
    ASSERT_NE(Brevant::UI::PresentBox::PresentBoxSkillTicketController::Open(data), nullptr);
    Window::Expect("home_present_skill_ticket.png", 40);
}

}  // namespace PresentBoxPictures
}  // namespace
