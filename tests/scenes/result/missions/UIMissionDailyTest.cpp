/*
 * Opens the daily mission's reward popup without and with a campaign, and checks which count its
 * text shows and whether the campaign mark is up.
 */
#include <gtest/gtest.h>

#include "scenes/result/events/EventWidgetsFixture.h"
#include "scenes/result/itemandscore/UIPopupScoreResultDailyMissionController.h"
#include "ui/popup/UIPopupController.h"

namespace ResultSceneTests {
namespace {

using Brevant::Scenes::GameResult::ItemAndScore::UIPopupScoreResultDailyMissionController;

using UIPopupScoreResultDailyMissionTest = EventWidgetsFixture;

TEST_F(UIPopupScoreResultDailyMissionTest, ACampaignShowsItsCountAndMarkInPlaceOfTheRewardsOwn) {
    struct Case {
        bool campaign;
        const char* shownText;
    };
    for (const Case& c : {Case{false, "ゴールド ×1,000"}, Case{true, "ゴールド ×3,000"}}) {
        UIPopupScoreResultDailyMissionController::ClassData data;
        data.itemId = 2;
        data.itemNum = 1000;
        data.itemName = "ゴールド";
        // Both counts are filled in either way, so this flag alone decides: false shows itemNum as
        // 1,000, true shows DailyBonusValue as 3,000, in place of the first and not added to it.
        data.isDailyUp = c.campaign;
        data.DailyBonusValue = 3000;
        auto* popup = UIPopupScoreResultDailyMissionController::Open(data);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup->textItemNum), c.shownText);
        EXPECT_EQ(shown(popup->objDailyRewardUp), c.campaign);
    }
}

}  // namespace
}  // namespace ResultSceneTests
