#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "scenes/events/ranking/EventRankingRowTexts.h"
#include "scenes/events/ranking/UIEventTowerRankingModel.h"
#include "scenes/events/ranking/UIMacaronRankingModel.h"

namespace {
namespace RankingRowTextsTests {

using Brevant::Scenes::Events::Ranking::EventRankingRowTexts;
using Brevant::Scenes::Events::Ranking::UIEventTowerRankingModel;
using Brevant::Scenes::Events::Ranking::UIMacaronRankingModel;
namespace Event = Brevant::Data::TypeMap::Event;

TEST(EventRankingRowTextsTest, PlacesOneToThreeHaveTheirBadgesAndLaterOnesTheNumber) {
    for (const auto& [rank, badge] : std::vector<std::tuple<int, int>>{{-1, -1}, {0, -1}, {1, 0}, {2, 1}, {3, 2},
                                                                       {4, 3}, {1234, 3}}) {
        EXPECT_EQ(EventRankingRowTexts::BadgeOf(rank), badge) << rank;
    }
}

TEST(EventRankingRowTextsTest, TheNumbersOfARowAndTheSpanOfAnAnswer) {
    EXPECT_EQ(EventRankingRowTexts::OverallRank(-1), "--");
    EXPECT_EQ(EventRankingRowTexts::OverallRank(1234), "1,234位");
    EXPECT_EQ(EventRankingRowTexts::OverallRank(0), "0位");
    EXPECT_EQ(EventRankingRowTexts::FullClears({}), "0");
    EXPECT_EQ(EventRankingRowTexts::FullClears({5, 6}), "0") << "fewer than three details";
    EXPECT_EQ(EventRankingRowTexts::FullClears({5, 6, 12345}), "12,345");
    for (const auto& [sent, held] : std::vector<std::tuple<int, int>>{{-1, 0}, {0, 0}, {2, 2}, {3, 3}, {5, 3}}) {
        EXPECT_EQ(EventRankingRowTexts::HeldPeriod(sent), held) << sent;
    }
}

TEST(EventRankingRowTextsTest, TheOwnRowsScrollPositionIsItsIndexPlusTwoOrOneWithoutIt) {
    const auto isOwn = [](int own) { return own == 1; };
    EXPECT_EQ(EventRankingRowTexts::OwnScrollPosition(std::vector<int>{0, 0, 1}, isOwn), 4);
    EXPECT_EQ(EventRankingRowTexts::OwnScrollPosition(std::vector<int>{1, 1}, isOwn), 2) << "the first one";
    EXPECT_EQ(EventRankingRowTexts::OwnScrollPosition(std::vector<int>{0, 0}, isOwn), 1);
    EXPECT_EQ(EventRankingRowTexts::OwnScrollPosition(std::vector<int>{}, isOwn), 1);
}

Event::EventTowerRankingUser towerUser(int userId, int total) {
    Event::EventTowerRankingUser user;
    user.userId = userId;
    user.totalScore = total;
    return user;
}

TEST(UIEventTowerRankingModelTest, EqualTotalsTakeConsecutiveRanksInTheServersOrder) {
    Event::EventTowerRankingRes answer;
    answer.eventTowerRanking.userList = {towerUser(1, 10), towerUser(2, 50), towerUser(3, 10), towerUser(4, 50),
                                         towerUser(5, 0)};
    UIEventTowerRankingModel model;
    model.Init(answer);
    ASSERT_EQ(model.UserCount(), 5);
    std::vector<std::tuple<int, int>> shown;
    for (int i = 0; i < model.UserCount(); ++i) {
        shown.emplace_back(model.GetUser(i)->userData.userId, model.GetUser(i)->rank);
    }
    EXPECT_EQ(shown, (std::vector<std::tuple<int, int>>{{2, 1}, {4, 2}, {1, 3}, {3, 4}, {5, 5}}));
    EXPECT_EQ(model.GetUser(-1), nullptr);
    EXPECT_EQ(model.GetUser(5), nullptr);
}

TEST(UIMacaronRankingModelTest, FriendsAreRankedByTheirPlaceAndAnAnswerReplacesBothLists) {
    Event::MacaronRankingRes answer;
    answer.eventRanking.userList.friends.resize(3);
    answer.eventRanking.userList.friends[2].userId = 9;
    answer.eventRanking.userList.total.resize(2);
    answer.eventRanking.userList.total[1].rank = 77;
    UIMacaronRankingModel model;
    EXPECT_EQ(model.GetTotalUser(0), nullptr) << "none before the first answer";
    model.Init(answer);
    EXPECT_EQ(std::tuple(model.UserCount(), model.TotalCount()), std::tuple(3, 2));
    EXPECT_EQ(model.GetUser(2)->userData.userId, 9);
    EXPECT_EQ(model.GetUser(2)->rank, 3);
    EXPECT_EQ(model.GetTotalUser(1)->rank, 77) << "the server's rank";
    EXPECT_EQ(model.GetUser(3), nullptr);

    model.Init(Event::MacaronRankingRes{});
    EXPECT_EQ(std::tuple(model.UserCount(), model.TotalCount()), std::tuple(0, 0));
}

}  // namespace RankingRowTextsTests
}  // namespace
