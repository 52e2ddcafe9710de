/*
 * Exercises three small utilities: CycleList, a wrapping cursor over a shared vector, Pair with
 * two or three values, and StoredValueBase. SetCurrentIndex places the cursor exactly as given,
 * without a range check, while NextIndex, PreviousIndex and SetIndex step from where it stands and
 * wrap. A bad position therefore shows only when an element is read, as std::out_of_range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/extensions/CycleList.h"
#include "foundation/records/Pair.h"
#include "foundation/records/StoredValueBase.h"

namespace {

using Brevant::Common::Utility::CycleList;
using Brevant::Common::Utility::Pair;

CycleList<std::string> threeTeams() {
    return CycleList<std::string>(
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"}));
}

TEST(CycleListTest, StepsWrapAtBothEnds) {
    CycleList<std::string> cycle = threeTeams();
    cycle.SetCurrentIndex(2);
    cycle.NextIndex();
    EXPECT_EQ(cycle.CurrentIndex(), 0);
    cycle.PreviousIndex();
    EXPECT_EQ(cycle.CurrentIndex(), 2);
    EXPECT_EQ(cycle.Current(), "c");
    // Looks one past the last element, wrapping to "a", without moving the cursor.
    EXPECT_EQ(cycle.GetNextContent(1), "a");
    EXPECT_EQ(cycle.CurrentIndex(), 2);
}

TEST(CycleListTest, SetIndexIsARelativeStep) {
    struct Case {
        int from;
        int step;
        int to;
    };
    // From 0, a step of -4 in a list of three must land on 2. The % operator alone would yield -1,
    // so negative steps need an adjustment.
    for (const Case& c : {Case{1, 1, 2}, Case{0, -4, 2}, Case{0, 3, 0}, Case{2, -6, 2}, Case{1, 7, 2}}) {
        CycleList<std::string> cycle = threeTeams();
        cycle.SetCurrentIndex(c.from);
        cycle.SetIndex(c.step);
        EXPECT_EQ(cycle.CurrentIndex(), c.to) << c.from << " by " << c.step;
    }
}

TEST(CycleListTest, SharesTheListItWasMadeWith) {
    auto list = std::make_shared<std::vector<int>>();
    // Made while the list is still empty; the element pushed afterwards is seen because the vector
    // is shared and not copied.
    CycleList<int> cycle(list);
    list->push_back(5);
    EXPECT_EQ(cycle.Count(), 1);
    EXPECT_EQ(cycle.Current(), 5);
    EXPECT_EQ(CycleList<int>(nullptr).Count(), 0);
}

TEST(CycleListTest, EmptyListsAndBadPositionsAreSafe) {
    CycleList<int> empty;
    empty.NextIndex();
    empty.PreviousIndex();
    empty.SetIndex(3);
    EXPECT_EQ(empty.CurrentIndex(), 0);
    EXPECT_THROW(empty.Current(), std::out_of_range);
    EXPECT_THROW(empty.GetNextContent(1), std::out_of_range);
    EXPECT_THROW(CycleList<int>(nullptr).Current(), std::out_of_range);

    CycleList<std::string> cycle = threeTeams();
    cycle.SetCurrentIndex(5);
    EXPECT_THROW(cycle.Current(), std::out_of_range);
    cycle.SetCurrentIndex(-5);
    // -5 + 1 is -4, and the peek throws instead of wrapping it to 2.
    EXPECT_THROW(cycle.GetNextContent(1), std::out_of_range);
}

TEST(SmallContainersTest, PairsHoldTheirValues) {
    Pair<int, std::string> two(1, "one");
    EXPECT_EQ(two.Value1, 1);
    EXPECT_EQ(two.Value2, "one");
    Pair<int, std::string, double> three(2, "two", 2.5);
    EXPECT_EQ(three.Value3, 2.5);
}

TEST(SmallContainersTest, StoredValueBaseNeverAsksForReplacement) {
    Brevant::Common::Utility::StoredValueBase record;
    EXPECT_FALSE(record.IsDiffFormat());
    // Nothing is checked beyond the call returning without an exception.
    record.BeforeSave();
}

}  // namespace
