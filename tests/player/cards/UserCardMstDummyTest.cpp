/*
 * Builds a card row from constructor arguments with the device clock frozen, and checks that each
 * value lands in its column and that both time stamps are the current device time.
 */
#include "player/cards/UserCardMstDummy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/device/DeviceClock.h"

namespace {
namespace UserCardMstDummyTests {

using Brevant::App::ClientData::UserCardMstDummy;

TEST(UserCardMstDummyTest, KeepsEveryColumnAndStampsBothTimesWithTheDeviceTime) {
    // Frozen before the row is built, so that the time read in the constructor and the one read in
    // the check below are the same.
    Engine::DeviceClock::FreezeForTests(Engine::DeviceClock::TimePoint(std::chrono::seconds(1'700'000'000)));
    const UserCardMstDummy row(10'001'010'011, 101001, "はじまり", 1, 2, 3, 4, 5, 6, 1200, 300, 7, 8);

    EXPECT_EQ(row.cardMstId, 10'001'010'011) << "past 32 bits";
    EXPECT_EQ(row.cardBaseId, 101001);
    EXPECT_EQ(row.cardName, "はじまり");
    // The ten values all differ, so two columns swapped in the constructor would show.
    EXPECT_EQ((std::vector<int>{row.cardType, row.categoryBig, row.categorySmall, row.cardPersonalId, row.rairity,
                                row.maxRarity, row.score, row.price, row.passiveSkillMstId,
                                row.specialSkillMstId}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 1200, 300, 7, 8}));
    EXPECT_EQ(row.createdTime, Solvane::DateTime::Now());
    EXPECT_EQ(row.updatedTime, row.createdTime);
}

}  // namespace UserCardMstDummyTests
}  // namespace
