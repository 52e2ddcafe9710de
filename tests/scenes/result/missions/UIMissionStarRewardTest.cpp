/*
 * Checks the star reward page: the timed opening of its rows, the skip by a tap, closing and
 * sharing. The page tests open it through openPage(), which counts the entry and close callbacks,
 * and step frames to follow the animation. Closing depends on the opening, as the page refuses it
 * while rows are still opening and accepts it once it is no longer busy. The filling of share
 * texts is also checked by itself, without a page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenes/result/missions/MissionsPageFixture.h"
#include "scenes/result/missions/ShareText.h"
#include "scenes/result/missions/UIMissionStarRewardController.h"

namespace ResultSceneTests {
namespace {

using Brevant::Scenes::GameResult::ShareText;
using Brevant::Scenes::GameResult::StarReward::UIMissionStarRewardController;

// Reward 77 has two lines and reward 78 one: three rows.
class UIMissionStarRewardTest : public MissionsPageFixture {
protected:
    void SetUp() override {
        MissionsPageFixture::SetUp();
        // Reward 77's lines stand on either side of reward 78's, so the rows show which order
        // applies: by reward first, then by table, giving ×3, ×1, ×1,200 where plain table order
        // would give ×3, ×1,200, ×1.
        fillRewards({rewardLine(1, 77, 801, 3), rewardLine(2, 78, 802, 1200), rewardLine(3, 77, 803, 1)});
    }
    UIMissionStarRewardController* openPage() {
        Parameter::Mission reply;
        reply.result.star = 1500;
        reply.result.starUpRewardItem = {77, 78};
        result = std::make_shared<GameResult>(reply, stage(101), nullptr, Missions(),
                                              GameResult::MemberList{}, GameResult::MemberList{},
                                              std::vector<std::int32_t>{}, Mode::Mission);
        return UIMissionStarRewardController::Create(
            result, [this] { ++entered; }, [this] { ++closed; });
    }
    static std::vector<int> opened(const UIMissionStarRewardController& page) {
        std::vector<int> flags;
        // An animator's "Reward" is 1 once its row has been opened and 0 before that, so {1, 1, 0}
        // means that the third row is still to come.
        for (const auto& animator : page.view->OpenItemAnimList()) {
            flags.push_back(animator->GetInteger("Reward"));
        }
        return flags;
    }

    std::shared_ptr<GameResult> result;
    int entered = 0;
    int closed = 0;
};

TEST_F(UIMissionStarRewardTest, RowsOpenOneSecondApartAndCloseWaitsForTheLast) {
    auto* page = openPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->view->Items().size(), 3u) << "every line of every reward, in reward then table order";
    EXPECT_EQ(text(page->view->Items()[0]->itemValue), "×3");
    EXPECT_EQ(text(page->view->Items()[1]->itemValue), "×1");
    EXPECT_EQ(text(page->view->Items()[2]->itemValue), "×1,200");
    EXPECT_EQ(text(page->view->testStarNum), "1,500");
    const std::vector<std::vector<int>> expected{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
    for (const auto& step : expected) {
        // The checks fall at 30, 90 and 150 frames, between the openings and not on them. The 30
        // frames after a refused click also give a delayed close time to show up at the next
        // check.
        Frames(30);
        EXPECT_EQ(opened(*page), step);
        page->OnClickClose();
        EXPECT_EQ(closed, 0) << "closing is refused while the rows open";
        Frames(30);
    }
    ASSERT_TRUE(until([&] { return !page->view->IsBusy(); }, 60));
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(page->view->nodeHide->ActiveSelf());
    page->OnClickClose();
    ASSERT_TRUE(until([&] { return closed == 1; }, 60));
}

TEST_F(UIMissionStarRewardTest, ATapWhileRowsOpenShowsThemAllAtSkipSpeed) {
    auto* page = openPage();
    ASSERT_TRUE(page);
    // Left alone, the third row is still closed after 90 frames, so finding all three open this
    // early is the tap's doing.
    Frames(10);
    tap();
    EXPECT_EQ(opened(*page), (std::vector<int>{1, 1, 1}));
    for (const auto& animator : page->view->OpenItemAnimList()) {
        EXPECT_FLOAT_EQ(animator->Speed(), 100.0f);
    }
    EXPECT_FLOAT_EQ(page->view->animatorStarReward->Speed(), 100.0f);
    ASSERT_TRUE(until([&] { return !page->view->IsBusy(); }, 60)) << "only the entry is still waited for";
    page->OnClickClose();
    ASSERT_TRUE(until([&] { return closed == 1; }, 60));
}

TEST_F(UIMissionStarRewardTest, ShareTextsFillWhatTheyHaveAndKeepTheRest) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* filled;
    };
    // Only a number in braces that has an argument is replaced. With one argument {0} is filled,
    // while {1}, {99}, {-1}, {}, {x} and a brace that is never closed stay as written.
    for (const Case& c : {Case{"{0} ミッション{1}「{2}」",
                               {"2026/12/30 10:00:00"},
                               "2026/12/30 10:00:00 ミッション{1}「{2}」"},
                          Case{"{0}/{1}/{2}", {"a", "b", "c"}, "a/b/c"}, Case{"{x} {0} {", {"a"}, "{x} a {"},
                          Case{"{}{-1}{99}", {"a"}, "{}{-1}{99}"}}) {
        EXPECT_EQ(ShareText::Fill(c.text, c.args), c.filled) << c.text;
    }
    const std::string shared = UIMissionStarRewardController::getShareText();
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(shared.rfind("ミッションをクリアしました！ ", 0), 0u) << shared;
    EXPECT_EQ(shared.find("{0}"), std::string::npos) << "the star page fills the date: " << shared;
}

TEST_F(UIMissionStarRewardTest, TheShareCarriesTheDateAndCountsOnce) {
    installSharing();
    auto* page = openPage();
    ASSERT_TRUE(page);
    // Each click hands a text without a picture to the share sheet, but only one attribution event
    // is sent for the page: two clicks leave two outbox entries and one event.
    page->OnClickShareTwitter();
    page->OnClickShareTwitter();
    ASSERT_EQ(sheet->Outbox().size(), 2u);
    ASSERT_TRUE(sheet->Outbox()[0].text);
    EXPECT_EQ(*sheet->Outbox()[0].text, UIMissionStarRewardController::getShareText());
    EXPECT_FALSE(sheet->Outbox()[0].picturePath);
    EXPECT_EQ(attribution->Events().size(), 1u);
}

}  // namespace
}  // namespace ResultSceneTests
