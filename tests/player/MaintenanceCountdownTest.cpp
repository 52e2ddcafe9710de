/*
 * Checks what the held maintenance notice reports before one is cached, and until when a cached
 * one may be used instead of asking the server again.
 */
#include <gtest/gtest.h>

#include "foundation/time/DateTime.h"
#include "player/DataManager.h"
#include "player/MaintenanceCountdown.h"
#include "player/UserFixture.h"

namespace {
namespace MaintenanceCountdownTests {

using Brevant::App::ClientData::MaintenanceCountdown;
using Brevant::Core::Manager::DataManager;
using Solvane::DateTime;
using Solvane::TimeSpan;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MaintenanceCountdownTest : public PlayerTests::UserFixture {};

TEST_F(MaintenanceCountdownTest, TheFirstPreGameFindsNoMaintenanceNotice) {
    const MaintenanceCountdown& held = DataManager::Instance().MaintenanceCountdown();
    EXPECT_TRUE(held.isNull());
    EXPECT_FALSE(held.isSoon());
    // The default expiry is the earliest possible time, so no moment lies strictly before it.
    EXPECT_EQ(held.expiredTime(), DateTime::MinValue());
    EXPECT_FALSE(held.IsUsableAt(DateTime::MinValue())) << "nothing cached is never used";
    EXPECT_FALSE(DataManager::Instance().CampaignInfo.isHoldingSerialCode);
    EXPECT_FALSE(DataManager::Instance().EventInfo.isRankingRewardPeriod);
}

TEST_F(MaintenanceCountdownTest, ANoticeIsUsedOnlyStrictlyBeforeItExpires) {
    // A separate object, so the notice held by DataManager is not touched.
    MaintenanceCountdown held;
    // Expires exactly now, so the three checks below fall one second before, at and one second
    // after the expiry.
    held.SetCache(true, "Maintenance at noon", now);
    EXPECT_FALSE(held.isNull());
    EXPECT_TRUE(held.isSoon());
    EXPECT_EQ(held.message(), "Maintenance at noon");
    EXPECT_TRUE(held.IsUsableAt(now - TimeSpan(0, 0, 1)));
    EXPECT_FALSE(held.IsUsableAt(now)) << "at its expiry the server is asked again";
    EXPECT_FALSE(held.IsUsableAt(now + TimeSpan(0, 0, 1)));
}

}  // namespace MaintenanceCountdownTests
}  // namespace
