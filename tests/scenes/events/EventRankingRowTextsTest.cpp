/*
 * Checks the texts, badges, ranks and reward bands behind the event ranking screens, using plain
 * structs and no scene. The row helpers are static functions tried with values on both sides of
 * their limits. Two models are filled through Init from a server answer and then read by index.
 * The last test hands made-up master rows to Build, which joins bands, titles, reward lines and
 * item names into the rows for one event and span.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "scenes/events/ranking/EventRankingRowTexts.h"
#include "scenes/events/ranking/UIEventTowerRankingModel.h"
#include "scenes/events/ranking/UIMacaronRankingRewardBands.h"
#include "scenes/events/ranking/UIMacaronRankingModel.h"

namespace {
namespace RankingRowTextsTests {

using Brevant::Scenes::Events::Ranking::EventRankingRowTexts;
using Brevant::Scenes::Events::Ranking::UIEventTowerRankingModel;
using Brevant::Scenes::Events::Ranking::UIMacaronRankingModel;
namespace Event = Brevant::Data::TypeMap::Event;

TEST(EventRankingRowTextsTest, PlacesOneToThreeHaveTheirBadgesAndLaterOnesTheNumber) {
    // Ranks 1 to 3 map to their index, 0 to 2, while 4 and 1234 alike give 3. Ranks of 0 and below
    // give -1, no badge.
    for (const auto& [rank, badge] : std::vector<std::tuple<int, int>>{{-1, -1}, {0, -1}, {1, 0}, {2, 1}, {3, 2},
                                                                       {4, 3}, {1234, 3}}) {
        EXPECT_EQ(EventRankingRowTexts::BadgeOf(rank), badge) << rank;
    }
}

TEST(EventRankingRowTextsTest, TheNumbersOfARowAndTheSpanOfAnAnswer) {
    EXPECT_EQ(EventRankingRowTexts::OverallRank(-1), "--");
    EXPECT_EQ(EventRankingRowTexts::OverallRank(1234), "1,234位");
    EXPECT_EQ(EventRankingRowTexts::OverallRank(0), "0位");
    // The count is the third detail, index 2, so {5, 6, 12345} gives 12,345, and a shorter list
    // falls back to 0 rather than being read past its end.
    EXPECT_EQ(EventRankingRowTexts::FullClears({}), "0");
    EXPECT_EQ(EventRankingRowTexts::FullClears({5, 6}), "0") << "fewer than three details";
    EXPECT_EQ(EventRankingRowTexts::FullClears({5, 6, 12345}), "12,345");
    for (const auto& [sent, held] : std::vector<std::tuple<int, int>>{{-1, 0}, {0, 0}, {2, 2}, {3, 3}, {5, 3}}) {
        EXPECT_EQ(EventRankingRowTexts::HeldPeriod(sent), held) << sent;
    }
}

TEST(EventRankingRowTextsTest, TheOwnRowsScrollPositionIsItsIndexPlusTwoOrOneWithoutIt) {
    const auto isOwn = [](int own) { return own == 1; };
    // The match sits at index 2, and 2 + 2 = 4. The fallback of 1 cannot be mistaken for a match,
    // since index 0 already gives 2.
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
    // Users 2 and 4 tie at 50, users 1 and 3 at 10. The order is high to low and must be stable,
    // so 2 stays ahead of 4. Ranks then count positions, and a tie does not share one.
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
    // A friend's rank is the index plus one, so index 2 shows 3, while an entry of the total list
    // keeps the rank it came with.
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

TEST(UIMacaronRankingRewardBandsTest, ASpansBandsPayTheirGroupsLinesAndOnlyTheWholeEventsWinTitles) {
    namespace Mst = Brevant::Data::TypeMap::MasterData;
    using Brevant::Scenes::Events::Ranking::UIMacaronRankingRewardBands;
    const auto band = [](int id, int event, int span, int reward, int first, int last) {
        Mst::EventRankingRewardMst row;
        row.eventRankingRewardMstId = id;
        row.eventId = event;
        row.aggregatedType = span;
        row.rewardId = reward;
        row.startRank = first;
        row.endRank = last;
        return row;
    };
    const auto title = [](int id, const char* event, int last, int periodType) {
        Mst::TitleMst row;
        row.titleMstId = id;
        row.targetIds = event;
        row.getConditions = last;
        row.periodType = periodType;
        return row;
    };
    const auto line = [](int reward, int item, std::int64_t card, int num) {
        Mst::RewardMst row;
        row.rewardId = reward;
        row.itemMstId = item;
        row.cardMstId = card;
        row.num = num;
        return row;
    };
    // Event 8's band repeats the span and ranks of band 1, and band 2 differs from it in span, so
    // a filter that missed either field would change the row count.
    const std::vector<Mst::EventRankingRewardMst> bands{band(1, 7, 0, 10, 1, 10), band(2, 7, 1, 11, 1, 10),
                                                        band(3, 8, 0, 10, 1, 10), band(4, 7, 0, 11, 11, 100)};
    // Titles 50 and 51 differ only in periodType, and Build must take the one with 22. A title
    // names its event as text, and its getConditions is matched with a band's endRank.
    const std::vector<Mst::TitleMst> titles{title(50, "7", 10, 21), title(51, "7", 10, 22), title(52, "8", 100, 22)};
    // Group 10's two lines are split by one of group 11, so a band has to gather its lines across
    // the list and keep their order, jewel before gold.
    const std::vector<Mst::RewardMst> lines{line(10, 3, 0, 500), line(11, 0, 1001, 1), line(10, 4, 0, 2)};
    const std::map<std::int32_t, std::string> names{{3, "jewel"}, {4, "gold"}};

    const auto whole = UIMacaronRankingRewardBands::Build(7, 0, bands, titles, lines, names);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(std::tuple(whole[0].RankUp, whole[0].RankBottom, whole[0].TitleId, whole[0].isNow),
              std::tuple(1, 10, 51, false)) << "the ranking title of the band's last rank";
    ASSERT_EQ(whole[0].itemListData.size(), 2u);
    EXPECT_EQ(std::tuple(whole[0].itemListData[1].ItemId, whole[0].itemListData[1].ItemNum,
                         whole[0].itemListData[1].ItemName),
              std::tuple(4, 2, std::string("gold")));
    EXPECT_EQ(whole[1].TitleId, 0) << "no title of this event ends at 100";
    EXPECT_EQ(whole[1].itemListData.at(0).CardId, 1001);

    // Band 2 ends at rank 10 just as title 51 does, so the missing title comes from the span
    // alone.
    const auto first = UIMacaronRankingRewardBands::Build(7, 1, bands, titles, lines, names);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].TitleId, 0) << "titles only on the whole event's span";
}

}  // namespace RankingRowTextsTests
}  // namespace
