/*
 * Checks the arithmetic behind buying card slots with jewels: how a plus or minus step moves the
 * price and the new limit, and when the buttons may be used. The tests start from box(), call Step
 * with a direction and the jewels held, and then read the resulting state. No scene or session is
 * involved.
 */
#include "scenes/cards/shared/limit/CardLimitSteps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Brevant::Scenes::Cards::CardLimitSteps;

// One step costs 50 jewels and adds 10 slots. Before and after start equal, so nothing is chosen
// yet.
CardLimitSteps box(std::int32_t size, std::int32_t ceiling = 500) {
    CardLimitSteps steps;
    steps.cardLimitMax = ceiling;
    steps.perUseJewel = 50;
    steps.perAddCardLimit = 10;
    steps.beforeCardLimit = size;
    steps.afterCardLimit = size;
    return steps;
}

TEST(CardLimitStepsTest, PlusAndMinusMoveTheJewelsAndTheSlotsTogetherWithinTheJewelsHeld) {
    struct Step {
        std::int32_t direction;
        std::int32_t jewel;
        std::int32_t after;
        bool plus;
        bool minus;
    };
    CardLimitSteps steps = box(300);
    // With 120 jewels two steps cost 100 and a third would need 150, so plus goes off at 320.
    // Direction 0 moves nothing, and the last row shows that minus at zero stays at zero.
    for (const Step& s : std::vector<Step>{{0, 0, 300, true, false},
                                           {1, 50, 310, true, true},
                                           {1, 100, 320, false, true},
                                           {-1, 50, 310, true, true},
                                           {-1, 0, 300, true, false},
                                           {-1, 0, 300, true, false}}) {
        steps.Step(s.direction, 120);
        EXPECT_EQ(steps.jewel, s.jewel) << s.direction;
        EXPECT_EQ(steps.afterCardLimit, s.after) << s.jewel;
        EXPECT_EQ(steps.CanAdd(120), s.plus) << s.jewel;
        EXPECT_EQ(steps.CanRemove(), s.minus) << s.jewel;
        EXPECT_EQ(steps.CanBuy(), s.jewel > 0) << s.jewel;
        EXPECT_EQ(steps.beforeCardLimit, 300);
    }
}

TEST(CardLimitStepsTest, TheCeilingStopsThePlusButtonBeforeItWouldBePassed) {
    CardLimitSteps nearly = box(490);
    nearly.Step(0, 1000);
    EXPECT_TRUE(nearly.CanAdd(1000));
    nearly.Step(1, 1000);
    EXPECT_EQ(nearly.afterCardLimit, 500);
    EXPECT_EQ(nearly.jewel, 50);
    EXPECT_FALSE(nearly.CanAdd(1000)) << "at the ceiling";

    // From 495 not even one step fits, so there is nothing to buy although 1000 jewels are held.
    CardLimitSteps short_ = box(495);
    short_.Step(0, 1000);
    EXPECT_FALSE(short_.CanAdd(1000)) << "505 would pass the ceiling";
    EXPECT_FALSE(short_.CanBuy());
}

TEST(CardLimitStepsTest, ABalanceBeyondThirtyTwoBitsIsNeverTooLittle) {
    // Cut to 32 bits this balance would be 10, less than the 50 one step costs.
    const std::uint64_t huge = (std::uint64_t{1} << 32) + 10;
    CardLimitSteps steps = box(300);
    steps.Step(0, huge);
    EXPECT_TRUE(steps.CanAdd(huge));
    steps.Step(1, huge);
    EXPECT_EQ(steps.jewel, 50) << "no wrap of the balance to 10";
    EXPECT_TRUE(steps.CanAdd(huge));
}

}  // namespace
