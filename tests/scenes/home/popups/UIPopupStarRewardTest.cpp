/*
 * Checks how star reward steps become the popup's rows, first as values from MakeRows and then on
 * the widgets of the opened popup. Each test stocks linked master rows through steps(), from a
 * step over its reward to a member with character and costume, and then asks for the rows at a
 * given star count. Stocking must come first, since the rows are made from those tables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/TextWidget.h"
#include "scenes/home/popups/HomePopupFixture.h"
#include "scenes/home/popups/stars/UIPopupStarRewardController.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/StageMasters.h"

namespace {
namespace StarRewardTests {

using namespace ::HomePopupTests;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Scenes::Home::UIPopupStarRewardController;
using Brevant::Scenes::Home::UIPopupStarRewardListPrefab;
using ::testing::ElementsAre;

class UIPopupStarRewardTest : public HomePopupFixture {
protected:
    // Star steps of (count, reward id) in table order; reward r pays member 1000 + r, of character 1
    // (group 1, school year 2) in costume 70 "Summer".
    void steps(const std::vector<std::pair<std::int32_t, std::int32_t>>& counts) {
        std::vector<StarRewardMst> rows;
        std::vector<RewardMst> rewards;
        std::vector<MemberMst> members;
        for (const auto& [count, reward] : counts) {
            StarRewardMst row;
            // Ids count up from 1 as rows are added, so the order of the list passed in is also
            // the order of the ids.
            row.starRewardMstId = static_cast<std::int32_t>(rows.size() + 1);
            row.countStart = count;
            row.rewardId = reward;
            rows.push_back(row);
            RewardMst line;
            line.primaryKey = reward;
            line.rewardId = reward;
            line.memberMstId = 1000 + reward;
            rewards.push_back(line);
            // A member of its own for each reward, so the member ids in a row tell which steps
            // went into it: 1003 can only come from reward 3.
            MemberMst member;
            member.memberMstId = 1000 + reward;
            member.personalMstId = 1;
            member.costumeMstId = 70;
            members.push_back(member);
        }
        PersonalMst person;
        person.personalMstId = 1;
        person.groupId = 1;
        person.classId = 2;
        CostumeMst costume;
        costume.costumeMstId = 70;
        costume.costumeName = "Summer";
        // All five tables are needed: the row's members come through the rewards, and its label
        // takes the group and year from the character and the name from the costume.
        fill<StarRewardMstTable>(rows);
        fill<RewardMstTable>(rewards);
        fill<MemberMstTable>(members);
        fill<PersonalMstTable>(std::vector{person});
        fill<CostumeMstTable>(std::vector{costume});
    }
    // A row cut down to what the tests compare; the defaulted equality lets ElementsAre match
    // whole rows.
    struct Shown {
        std::int32_t star;
        bool get;
        bool now;
        std::vector<std::int32_t> members;
        bool operator==(const Shown&) const = default;
    };
    static std::vector<Shown> shownFor(std::int32_t stars) {
        std::vector<Shown> out;
        for (const auto& row : UIPopupStarRewardController::MakeRows(stars)) {
            Shown s{row.Star, row.isGet, row.isNow, {}};
            for (const auto& member : row.listMember) {
                s.members.push_back(member->MemberMstId());
            }
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(UIPopupStarRewardTest, StepsAreMarkedReachedOrWithinReachAndShownHighestFirst) {
    steps({{20, 1}, {30, 2}, {40, 3}, {10, 4}});
    // With 25 stars the steps 10 and 20 are reached, and 30, five away, is within reach; 40 is
    // neither. The table order 20, 30, 40, 10 does not carry over to the rows.
    EXPECT_THAT(shownFor(25), ElementsAre(Shown{40, false, false, {1003}}, Shown{30, false, true, {1002}},
                                          Shown{20, true, false, {1001}}, Shown{10, true, false, {1004}}));
    // With no stars, 10 is marked within reach at a distance of ten, while 20 is not.
    EXPECT_THAT(shownFor(0), ElementsAre(Shown{40, false, false, {1003}}, Shown{30, false, false, {1002}},
                                         Shown{20, false, false, {1001}}, Shown{10, false, true, {1004}}));
    const auto rows = UIPopupStarRewardController::MakeRows(25);
    EXPECT_EQ(rows.front().CostumeName, Brevant::Define::GameDefine::GroupString(Brevant::Define::GameDefine::Group(1)) +
                                            " 2年生 Summer");
}

TEST_F(UIPopupStarRewardTest, EqualCountsShareAStepHeadZerosMakeNoneAndAStepAboveFiftyEndsTheWalk) {
    steps({{0, 1}, {0, 2}, {20, 3}, {20, 4}, {50, 5}, {51, 6}, {30, 7}});
    // The two zeros give no row, rewards 3 and 4 share the step of 20, and 50 is still accepted.
    // 51 stops the walk in table order, so the 30 behind it is lost as well. 50 is the next step
    // here but, 25 stars away, is not marked within reach.
    EXPECT_THAT(shownFor(25), ElementsAre(Shown{50, false, false, {1005}}, Shown{20, true, false, {1003, 1004}}));
}

TEST_F(UIPopupStarRewardTest, TheRowsShowTheirStarsMarksAndAPictureForEachMemberUpToTheSlots) {
    steps({{20, 1}, {20, 2}, {30, 3}});
    // Open() takes no count, so the player's stars have to be set beforehand.
    data().User().UpdateStar(25);
    auto* popup = UIPopupStarRewardController::Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    std::vector<UIPopupStarRewardListPrefab*> rows;
    // Read in the grid's child order, which is how the test sees that the highest step comes
    // first.
    for (int i = 0; i < popup->view->transGrid->ChildCount(); ++i) {
        rows.push_back(popup->view->transGrid->GetChild(i)->GetSceneObject()->GetComponent<UIPopupStarRewardListPrefab>());
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->textStar->Text(), "★30達成");
    EXPECT_TRUE(rows[0]->objNow->ActiveSelf());
    EXPECT_FALSE(rows[0]->objGet->ActiveSelf());
    EXPECT_EQ(rows[1]->textStar->Text(), "★20達成");
    EXPECT_TRUE(rows[1]->objGet->ActiveSelf());
    std::vector<bool> slots;
    for (const auto* row : rows) {
        for (const auto& icon : row->members) {
            slots.push_back(icon.root->ActiveSelf());
        }
    }
    // Three slots to a row: the step of 30 fills one, the shared step of 20 fills two, and the
    // rest are hidden.
    EXPECT_THAT(slots, ElementsAre(true, false, false, true, true, false));
}

}  // namespace StarRewardTests
}  // namespace
