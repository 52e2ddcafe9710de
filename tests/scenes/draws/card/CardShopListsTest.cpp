/*
 * Tests the list rules of the card shop without opening a scene: which draw leads, which draws
 * deserve a banner, and when a list belongs to another day. Draws are reduced to their ids on the
 * way in and out, so the expected orders can be read directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/time/DateUtil.h"
#include "scenes/draws/card/CardGachaBannerManager.h"
#include "scenes/draws/card/CardGachaPreparer.h"
#include "scenes/draws/card/PageBrightwingTopController.h"

namespace {
namespace CardShopListsTests {

using namespace Brevant::Scenes::BrightwingShop;
using Brevant::Common::Utility::DateUtil;
using Record = CardGachaPreparer::ListRecord;

std::vector<Record> draws(const std::vector<std::int32_t>& ids) {
    std::vector<Record> list;
    for (std::int32_t id : ids) {
        list.emplace_back();
        list.back().cardGachaId = id;
    }
    return list;
}

std::vector<std::int32_t> idsOf(const std::vector<Record>& list) {
    std::vector<std::int32_t> ids;
    for (const Record& draw : list) {
        ids.push_back(draw.cardGachaId);
    }
    return ids;
}

TEST(CardShopListsTest, TheHeadDrawSwapsWithTheFirstAndAnUnlistedIdMovesNothing) {
    struct Case {
        std::int32_t head;
        std::vector<std::int32_t> expected;
    };
    // It is a swap, not a move to the front: with head 9 the list 3, 5, 7, 9 becomes 9, 5, 7, 3,
    // where a move would give 9, 3, 5, 7. Id 4 is not listed and changes nothing.
    for (const Case& c : std::vector<Case>{{7, {7, 5, 3, 9}}, {3, {3, 5, 7, 9}}, {9, {9, 5, 7, 3}}, {4, {3, 5, 7, 9}}}) {
        // Built anew for each case because the sort works in place.
        std::vector<Record> list = draws({3, 5, 7, 9});
        CardGachaPreparer::sortHeadGacha(list, c.head);
        EXPECT_EQ(idsOf(list), c.expected) << "head " << c.head;
    }
    std::vector<Record> none;
    CardGachaPreparer::sortHeadGacha(none, 7);
    EXPECT_TRUE(none.empty());
}

TEST(CardShopListsTest, ADrawGetsABannerWhileOneOfItsEntriesIsUnderTheDailyLimit) {
    std::vector<Record> list = draws({1, 2, 3, 4});
    // Draw 1 has both entries at the limit and drops out; draw 2 has one of two left and stays.
    list[0].costList.resize(2);
    list[0].costList[0].isDailyPlayLimitOver = true;
    list[0].costList[1].isDailyPlayLimitOver = true;
    list[1].costList.resize(2);
    list[1].costList[0].isDailyPlayLimitOver = true;
    // A new entry starts out under the limit, so draw 4 qualifies without further settings.
    list[3].costList.resize(1);
    // Draw 3 has no entries at all.
    EXPECT_EQ(idsOf(CardGachaBannerManager::createValidGachaRecordList(list)), (std::vector<std::int32_t>{2, 4}));
    EXPECT_TRUE(CardGachaBannerManager::createValidGachaRecordList({}).empty());
}

// The list's day against the clock's day: the year counts too, so a list a year old is out of date.
TEST(CardShopListsTest, TheDateChangesAtMidnightAndAcrossYears) {
    // 23:59 in Japan, 14:59 universal time, of a day in 1971.
    constexpr std::int32_t listTime = 400 * 86400 + 14 * 3600 + 59 * 60;
    const auto at = [](std::int64_t seconds) { return DateUtil::UnixTimeToDateTime(static_cast<double>(seconds)); };
    // Confirms that the conversion yields Japan time; in universal time the hour would be 14 and
    // the midnight cases below would prove nothing.
    ASSERT_EQ(at(listTime).Hour(), 23);
    EXPECT_FALSE(PageBrightwingTopController::IsDateChanged(listTime, at(listTime + 30)));
    EXPECT_TRUE(PageBrightwingTopController::IsDateChanged(listTime, at(listTime + 120))) << "00:01 the next day";
    // Month and day are equal here, so only the year can tell the dates apart.
    EXPECT_TRUE(PageBrightwingTopController::IsDateChanged(listTime, at(listTime).AddYears(1)));
}

}  // namespace CardShopListsTests
}  // namespace
