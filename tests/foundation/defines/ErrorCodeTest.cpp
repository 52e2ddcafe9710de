/*
 * Pins the contents of two error tables, errorMessage and gamelib: their sizes, the names at
 * chosen positions, the client order of the rows and the numeric values that repeat. One pass over
 * the message rows fills two tallies, and the gamelib loop reads the second to show that the
 * tables have no value in common.
 */
#include "foundation/defines/ErrorCode.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Brevant::Define::Error::ErrorCode;
using Order = Brevant::Http::ClientOrder;

TEST(ErrorCodeTest, TablesHoldTheirRowsInDeclarationOrder) {
    const auto& messages = ErrorCode::errorMessage::Table().rows;
    const auto& gamelib = ErrorCode::gamelib::Table().rows;
    ASSERT_EQ(messages.size(), 80u);
    ASSERT_EQ(gamelib.size(), 14u);
    EXPECT_EQ(messages.front().name, "DB_REGISTER_ERROR");
    EXPECT_EQ(messages[18].name, "MISSION_DAILY_CYCLE_NOTHING");
    EXPECT_EQ(messages.back().name, "REFUND_VALIDATE_PASSWORD_REISSUE_LIMIT");
    EXPECT_EQ(gamelib.back().name, "MODERATION_SET_XUID_FAILED");

    std::map<Order, int> byOrder;
    std::map<uint32_t, int> seen;
    for (const auto& row : messages) {
        ++byOrder[row.order.Order];
        ++seen[row.value];
    }
    // 1 + 45 + 34 makes the 80 rows counted above, so a new message row changes both the size and
    // one of these tallies.
    EXPECT_EQ(byOrder[Order::RETRY], 1);
    EXPECT_EQ(byOrder[Order::THROUGH], 45);
    EXPECT_EQ(byOrder[Order::LOG_OUT], 34);
    EXPECT_EQ(byOrder[Order::BLOCK], 0);
    std::set<uint32_t> twice;
    for (auto [value, count] : seen) {
        if (count > 1) {
            twice.insert(value);
        }
    }
    EXPECT_EQ(twice, (std::set<uint32_t>{11001, 52001, 52002, 53001, 54004}));
    for (const auto& row : gamelib) {
        EXPECT_EQ(row.order.Order, Order::LOG_OUT) << row.name;
        EXPECT_EQ(seen.count(row.value), 0u) << "the tables share no value: " << row.name;
    }
    EXPECT_EQ(ErrorCode::errorMessage::SERVER_MAINTENANCE, 60000u);
    EXPECT_EQ(ErrorCode::gamelib::GAMELIB_CONFIG_NOT_FOUND, 17u);
}

}  // namespace
