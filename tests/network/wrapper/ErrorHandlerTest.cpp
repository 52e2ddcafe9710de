/*
 * Checks how an error code is turned into an order to retry, carry on or log out. The handler
 * searches its tables in turn and takes the first matching row, and a code without a row means
 * logout. A search of one table also reports whether it matched, and maintenance is a separate
 * question.
 */
#include "network/wrapper/ErrorHandler.h"

#include <gtest/gtest.h>

#include "foundation/defines/ErrorCode.h"

namespace {

using Brevant::Http::ErrorHandler;
using Order = ErrorHandler::ClientOrder;

TEST(ErrorHandlerTest, FirstRowWinsAndCodesWithoutARowLogOut) {
    ErrorHandler handler;
    struct Case {
        uint32_t code;
        Order order;
    } cases[] = {
        {51901, Order::RETRY},                                  // the one retry
        {52001, Order::LOG_OUT},      {52002, Order::THROUGH},  // duplicated values take their first row
        {53001, Order::LOG_OUT},      {54004, Order::THROUGH}, {11001, Order::LOG_OUT},
        {52003, Order::THROUGH},      {57005, Order::THROUGH}, {160002, Order::LOG_OUT},
        {17, Order::LOG_OUT},         {1, Order::LOG_OUT},  // from the account-service table
        {60000, Order::THROUGH},                            // maintenance: asked separately first
        {0, Order::LOG_OUT},          {40000, Order::LOG_OUT}, {99999, Order::LOG_OUT},
        {0xffffffff, Order::LOG_OUT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(handler.GetOrder(c.code), c.order) << c.code;
    }
}

TEST(ErrorHandlerTest, OneTableSearchReportsWhetherARowMatched) {
    using Brevant::Define::Error::ErrorCode;
    ErrorHandler handler;
    ErrorHandler::OrderResult hit = handler.GetOrder(ErrorCode::errorMessage::Table(), 52002);
    EXPECT_TRUE(hit.IsHit);
    EXPECT_EQ(hit.Order, Order::THROUGH);
    // The order of a miss equals that of a real logout row, so IsHit is what tells them apart.
    // Code 17 is absent from this table but present in the account-service one.
    ErrorHandler::OrderResult miss = handler.GetOrder(ErrorCode::errorMessage::Table(), 17);
    EXPECT_FALSE(miss.IsHit);
    EXPECT_EQ(miss.Order, Order::LOG_OUT);
    EXPECT_TRUE(handler.GetOrder(ErrorCode::gamelib::Table(), 17).IsHit);
    // The order is written as its number: 2 for LOG_OUT here and 0 for RETRY below.
    EXPECT_EQ(miss.ToString(), R"({"IsHit":false,"Order":2})");
    EXPECT_EQ((ErrorHandler::OrderResult{true, Order::RETRY}).ToString(), R"({"IsHit":true,"Order":0})");
}

TEST(ErrorHandlerTest, OnlyTheMaintenanceCodeIsMaintenance) {
    ErrorHandler handler;
    EXPECT_TRUE(handler.IsMaintenance(60000));
    // The neighbours 59999 and 60001 show that one exact value is compared, not a range.
    for (uint32_t code : {0u, 59999u, 60001u, 2000u, 0xffffffffu}) {
        EXPECT_FALSE(handler.IsMaintenance(code)) << code;
    }
}

}  // namespace
