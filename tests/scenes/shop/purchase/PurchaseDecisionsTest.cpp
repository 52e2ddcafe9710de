/*
 * Checks two decisions of the purchase layer with tables of inputs, using static calls alone,
 * without a fixture, clock or service. The first table maps three integers of a product to its
 * sale type, the second reads birthday texts as calendar dates. A row that fails reports its own
 * inputs, so the other rows still run and can be told apart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "scenes/shop/purchase/GameLibDateTimeConverter.h"
#include "scenes/shop/purchase/PurchaseGameLibProductManager.h"

namespace {
namespace PurchaseDecisionsTests {

using Solvane::Purchase::GameLibDateTimeConverter;
using Solvane::Purchase::GameLibProductSaleType;
using Solvane::Purchase::PurchaseGameLibProductManager;

TEST(PurchaseDecisionsTest, TheSaleTypeFollowsCampaignConsumableAndLimitedCount) {
    struct Case {
        std::int32_t campaignMode, consumable, limitedCount;
        GameLibProductSaleType expected;
    };
    // Consumable and limited count matter under some campaign modes only: mode 2 gives Increase
    // for 0, 0 as for 1, 5, while mode 5 gives IncreaseLimited at consumable 0 and CampaignNone at
    // 1. Modes 1 and 3 end in Exception just like -1 and 7.
    const Case cases[] = {
        {0, 1, 0, GameLibProductSaleType::CampaignNone},     {0, 0, 0, GameLibProductSaleType::FirstLimited},
        {0, 0, 3, GameLibProductSaleType::CountLimited},     {2, 0, 0, GameLibProductSaleType::Increase},
        {2, 1, 5, GameLibProductSaleType::Increase},         {4, 1, 0, GameLibProductSaleType::PriceDown},
        {5, 0, 7, GameLibProductSaleType::IncreaseLimited},  {5, 1, 0, GameLibProductSaleType::CampaignNone},
        {6, 0, 0, GameLibProductSaleType::PriceDownLimited}, {6, 2, 0, GameLibProductSaleType::CampaignNone},
        {3, 0, 0, GameLibProductSaleType::Exception},        {1, 1, 0, GameLibProductSaleType::Exception},
        {-1, 0, 0, GameLibProductSaleType::Exception},       {7, 0, 0, GameLibProductSaleType::Exception},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            PurchaseGameLibProductManager::GetProductSaleType(c.campaignMode, c.consumable, c.limitedCount),
            c.expected)
            << c.campaignMode << ", " << c.consumable << ", " << c.limitedCount;
    }
}

TEST(PurchaseDecisionsTest, ABirthdayIsReadStrictlyAsACalendarDate) {
    // The year takes four digits, month and day one or two, and both separators have to match.
    // 2000 divides by 400 and has a 29 February; 1900 does not.
    const struct {
        const char* text;
        std::optional<std::string> date;
    } cases[] = {
        {"2001/02/03", "2001-02-03"}, {"2001/2/3", "2001-02-03"},    {"2000/02/29", "2000-02-29"},
        {"1990-04-01", "1990-04-01"}, {"2001/02/30", std::nullopt},  {"1900/02/29", std::nullopt},
        {"2001/13/01", std::nullopt}, {"2001/00/10", std::nullopt},  {"abcd", std::nullopt},
        {"", std::nullopt},           {"2001/02/03 ", std::nullopt}, {"2001-02/03", std::nullopt},
        {"01/02/03", std::nullopt},   {"2001/002/03", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameLibDateTimeConverter::TryConvertDateTimeYmd(c.text), c.date);
        EXPECT_EQ(GameLibDateTimeConverter::ConvertDateTimeYmd(c.text), c.date.value_or(c.text))
            << "a text that is no date comes back unchanged";
    }
}

}  // namespace PurchaseDecisionsTests
}  // namespace
