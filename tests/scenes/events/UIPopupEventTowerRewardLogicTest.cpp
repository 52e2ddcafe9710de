/*
 * Checks the rules behind the tower event's reward list on plain master rows, without a scene.
 * Table builds the rows and hands out a freshly initialised logic object, whose MakeRow turns one
 * reward into a display row for a given total and time. MakeRow also remembers the first open
 * reward it meets above the total, which Index reports, so results depend on the order of the
 * calls and starting over takes a new object.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "scenes/events/shared/tower/UIPopupEventTowerRewardLogic.h"

namespace {
namespace TowerRewardLogicTests {

using Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerRewardLogic;
using namespace Brevant::Data::TypeMap::MasterData;
using Solvane::DateTime;
using Solvane::DateTimeKind;

const DateTime now{2027, 1, 10, 12, 0, 0, DateTimeKind::Utc};
const DateTime opened{2027, 1, 1, 0, 0, 0, DateTimeKind::Utc};
const DateTime closes{2027, 2, 1, 0, 0, 0, DateTimeKind::Utc};
constexpr std::int32_t Ticket = 900;

// Event 7 pays at 100 (jewels), 200 (the draw ticket, with a title) and 300 (a card); other rows as a
// case adds them.
struct Table {
    std::vector<TowerRewardMst> rewards;
    std::vector<RewardMst> paid;
    std::vector<TitleMst> titles;

    Table() {
        // Each entry pays either an item or a card, and the other id is 0. The key ties the tables
        // together through the reward id: key 1 gives 71 in both the reward row and its paid line.
        for (const auto& [key, countStart, itemMstId, cardMstId] :
             {std::tuple{1, 100, 2, std::int64_t{0}}, std::tuple{2, 200, Ticket, std::int64_t{0}},
              std::tuple{3, 300, 0, std::int64_t{4001}}}) {
            add(key, countStart, opened, closes);
            RewardMst line;
            line.rewardId = 70 + key;
            line.itemMstId = itemMstId;
            line.cardMstId = cardMstId;
            // The amounts follow from the points: 100 pays 10, 200 pays 20 and 300 pays 30.
            line.num = countStart / 10;
            paid.push_back(line);
        }
        TitleMst title;
        title.titleMstId = 55;
        // The title belongs to event 7 through this text and to the second reward through its
        // condition of 200, the same figure as that reward's points.
        title.targetIds = "7";
        title.getConditions = 200;
        titles.push_back(title);
    }
    // Rows are reached by position, not by key, so a row added with key 4 is number 3. No paid
    // line is added along with it.
    void add(std::int32_t key, std::int32_t countStart, DateTime start, DateTime end) {
        TowerRewardMst row;
        row.towerRewardMstId = key;
        row.eventId = 7;
        row.countStart = countStart;
        row.rewardId = 70 + key;
        row.startTime = start;
        row.endTime = end;
        rewards.push_back(row);
    }
    UIPopupEventTowerRewardLogic logic() const {
        UIPopupEventTowerRewardLogic made;
        made.Init(7, rewards, paid, Ticket, titles);
        return made;
    }
};

TEST(UIPopupEventTowerRewardLogicTest, RowsUpToTheTotalAreGotAndTheFirstAboveItIsTheNextToReach) {
    struct Case {
        std::int32_t total;
        std::vector<bool> got;
        std::vector<bool> now;
        int index;
    };
    // A total equal to a reward's points already counts as got: 300 takes all three rows and
    // leaves nothing to reach, hence -1. At 250 the rows at 100 and 200 are got and the one at
    // 300, index 2, is next.
    for (const Case& c : {Case{250, {true, true, false}, {false, false, true}, 2},
                          Case{300, {true, true, true}, {false, false, false}, -1},
                          Case{0, {false, false, false}, {true, false, false}, 0}}) {
        SCOPED_TRACE(c.total);
        auto logic = Table().logic();
        std::vector<bool> got;
        std::vector<bool> current;
        for (int n = 0; n < logic.Count(); ++n) {
            const auto row = logic.MakeRow(n, c.total, now);
            got.push_back(row.IsGet);
            current.push_back(row.IsNow);
        }
        EXPECT_EQ(got, c.got);
        EXPECT_EQ(current, c.now);
        EXPECT_EQ(logic.Index(), c.index);
    }
}

TEST(UIPopupEventTowerRewardLogicTest, EachRowCarriesWhatItPaysItsTicketAndTitleMarks) {
    auto logic = Table().logic();
    const auto jewels = logic.MakeRow(0, 250, now);
    EXPECT_EQ(jewels.EventPointNum, 100);
    EXPECT_EQ(jewels.RewardItemId, 2);
    EXPECT_EQ(jewels.RewardItemNum, 10);
    EXPECT_FALSE(jewels.isCard);
    EXPECT_FALSE(jewels.IsPickUp);
    EXPECT_EQ(jewels.TitleId, 0);
    const auto ticket = logic.MakeRow(1, 250, now);
    EXPECT_TRUE(ticket.IsPickUp) << "the event draw's ticket";
    EXPECT_EQ(ticket.TitleId, 55) << "the event's title paid at 200";
    const auto card = logic.MakeRow(2, 250, now);
    EXPECT_TRUE(card.isCard);
    EXPECT_EQ(card.RewardCardId, 4001);
    EXPECT_FALSE(card.IsPickUp);
}

// A card reward names no item (0), and an event without a draw no ticket (0): that is no pick-up.
TEST(UIPopupEventTowerRewardLogicTest, WithoutADrawNoRowIsThePickUp) {
    Table table;
    UIPopupEventTowerRewardLogic logic;
    // Table::logic() passes the ticket's id, so the object is initialised by hand here with 0 in
    // its place.
    logic.Init(7, table.rewards, table.paid, 0, table.titles);
    for (int n = 0; n < logic.Count(); ++n) {
        EXPECT_FALSE(logic.MakeRow(n, 0, now).IsPickUp) << n;
    }
}

TEST(UIPopupEventTowerRewardLogicTest, ARowOutsideItsWindowIsLockedAndShowsNothingElse) {
    Table table;
    // With the clock at 10 January, the row for 400 opens only on the 20th and the row for 500
    // closed on the 5th.
    table.add(4, 400, DateTime{2027, 1, 20, 0, 0, 0, DateTimeKind::Utc}, closes);
    table.add(5, 500, opened, DateTime{2027, 1, 5, 0, 0, 0, DateTimeKind::Utc});
    auto logic = table.logic();
    for (const int n : {3, 4}) {
        const auto row = logic.MakeRow(n, 0, now);
        EXPECT_TRUE(row.isLock) << n;
        // The points stay at 0 instead of 400 or 500, so a locked row gives nothing away.
        EXPECT_EQ(row.EventPointNum, 0) << n;
        EXPECT_FALSE(row.IsNow) << n;
    }
    // This has to come before row 0 is made: with a total of 0 that open row would itself become
    // the next to reach.
    EXPECT_EQ(logic.Index(), -1) << "a locked row is never the next to reach";
    EXPECT_FALSE(logic.MakeRow(0, 0, now).isLock);
}

// The list fills rows as it shows them: the first row filled above the total stays the next to reach.
TEST(UIPopupEventTowerRewardLogicTest, TheNextRewardFoundInAListDoesNotMove) {
    auto logic = Table().logic();
    // At 50 points all three rows are still ahead. Row 2 is filled first and takes the mark, so
    // row 0 does not get it although 100 is nearer.
    EXPECT_TRUE(logic.MakeRow(2, 50, now).IsNow);
    EXPECT_FALSE(logic.MakeRow(0, 50, now).IsNow);
    EXPECT_EQ(logic.Index(), 2);
    logic = Table().logic();
    EXPECT_EQ(logic.Index(), -1) << "a new list looks again";
}

}  // namespace TowerRewardLogicTests
}  // namespace
