/*
 * Checks how the present box model turns server records into filtered, ordered views and single
 * entries. A shared five-present box feeds the view cases, and the helper records derive their
 * object ids from their data ids so that a wrong field shows at once. Further tests replace the
 * history after a view was served, compare how receivable and received records fill the same
 * accessors, and look up item rows through the object id.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "player/present/PresentRecordModel.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MasterQueryFixture.h"

namespace {
namespace PresentRecordModelTests {

using namespace Brevant::App::ClientData;
using Brevant::Data::Record::Present::PresentDataRecord;
using Brevant::Data::Record::Present::PresentHistoryDataRecord;
using Brevant::Data::TypeMap::MasterData::ItemMasterTables;
using Brevant::Data::TypeMap::MasterData::ItemMst;
using Brevant::Data::TypeMap::Present::PresentBoxDataRes;
using Status = PresentRecordModel::ItemStatus;
using Sort = PresentRecordModel::PresentSort;
using Sort2 = PresentRecordModel::PresentSort2;
using Solvane::DateTime;

constexpr std::int32_t Heart = 2;
constexpr std::int32_t Coin = 1;
constexpr std::int32_t RewardCard = 101;
constexpr std::int32_t GachaCard = 102;

// Noon on a day of March 2024, so d must lie between 1 and 31.
DateTime day(int d) {
    return DateTime(2024, 3, d, 12, 0, 0);
}

PresentDataRecord present(std::int64_t id, std::int32_t type, int created, int limit) {
    PresentDataRecord record;
    record.presentDataId = id;
    // Ten times the data id, while a received record uses a hundred times. An accessor that reads
    // the wrong field therefore gives a visibly different number.
    record.objectId = static_cast<std::int32_t>(id) * 10;
    record.presentType = type;
    record.num = 1;
    record.createdTime = day(created);
    record.limitTime = day(limit);
    return record;
}

PresentHistoryDataRecord received(std::int64_t id, std::int32_t type, int receivedOn) {
    PresentHistoryDataRecord record;
    record.presentDataId = id;
    record.receivedItemDataId = static_cast<std::int32_t>(id) * 100;
    record.presentType = type;
    record.num = 2;
    record.receivedTime = day(receivedOn);
    return record;
}

// Five receivable presents in arrival order: ids 1 and 4 share a limit and 2 and 3 a creation day, so
// the stable orders show.
PresentRecordModel box() {
    PresentBoxDataRes answer;
    // The last two arguments are the creation day and the limit day. By creation the order is 4,
    // 5, 1, then 2 and 3 together; by limit it is 5 (day 8), 2 (day 10), 1 and 4 together (day
    // 20), 3 (day 25).
    answer.getPresentData.receipt = {present(1, Coin, 3, 20), present(2, Heart, 5, 10),
                                     present(3, RewardCard, 5, 25), present(4, GachaCard, 1, 20),
                                     present(5, Coin, 2, 8)};
    return PresentRecordModel(answer);
}

std::vector<std::int64_t> ids(const std::vector<PresentRecordModel::Entry>& entries) {
    std::vector<std::int64_t> result;
    for (const auto& entry : entries) {
        result.push_back(entry->DataId());
    }
    return result;
}

struct ViewCase {
    const char* name;
    Sort sort;
    Sort2 sort2;
    std::vector<std::int64_t> expected;
};

class PresentRecordModelViewTest : public testing::TestWithParam<ViewCase> {};

TEST_P(PresentRecordModelViewTest, FiltersAndOrdersStably) {
    const PresentRecordModel model = box();
    // Held by reference while GetRecord runs in the loop below, so asking for the same filter and
    // order again must not rebuild or move this view.
    const auto& view = model.GetRecords(Status::Receipt, GetParam().sort, GetParam().sort2);
    EXPECT_EQ(ids(view), GetParam().expected);
    for (std::size_t i = 0; i < view.size(); ++i) {
        EXPECT_EQ(
            model.GetRecord(Status::Receipt, static_cast<std::int32_t>(i), GetParam().sort, GetParam().sort2),
            view[i]);
    }
    // The index just past the end gives a null entry instead of reading beyond the view.
    EXPECT_EQ(model.GetRecord(Status::Receipt, static_cast<std::int32_t>(view.size()), GetParam().sort,
                              GetParam().sort2),
              nullptr);
}

// Presents 2 and 3 share a creation day and keep their arrival order in both directions, so newest
// first is 2, 3, 1, 5, 4 and not the reverse of oldest first. An unknown order falls back to
// oldest first, but an unknown filter gives an empty view. The names become part of the test
// names, so they must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Views, PresentRecordModelViewTest,
    testing::Values(ViewCase{"NewestFirst", Sort::All, Sort2::GetNew, {2, 3, 1, 5, 4}},
                    ViewCase{"OldestFirst", Sort::All, Sort2::GetOld, {4, 5, 1, 2, 3}},
                    ViewCase{"EarliestLimitSameLimitInArrival", Sort::All, Sort2::GetLimit, {5, 2, 1, 4, 3}},
                    ViewCase{"UnknownOrderIsOldestFirst", Sort::All, static_cast<Sort2>(7), {4, 5, 1, 2, 3}},
                    ViewCase{"HeartOtherLeavesHeartsOut", Sort::HeartOther, Sort2::GetOld, {4, 5, 1, 3}},
                    ViewCase{"CardOtherLeavesBothCardKindsOut", Sort::CardOther, Sort2::GetNew, {2, 1, 5}},
                    ViewCase{"UnknownFilterGivesNothing", static_cast<Sort>(3), Sort2::GetNew, {}}),
    [](const testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

TEST(PresentRecordModelTest, AnswerWithoutPresentsIsEmpty) {
    const PresentRecordModel model{PresentBoxDataRes{}};
    EXPECT_EQ(model.GetCount(Status::Receipt), 0);
    EXPECT_EQ(model.GetRecord(Status::Receipt, 0, Sort::All, Sort2::GetNew), nullptr);
    // A model built without any answer behaves the same, also for the history.
    EXPECT_EQ(PresentRecordModel().GetRecord(Status::History, 0, Sort::All, Sort2::GetNew), nullptr);
}

TEST(PresentRecordModelTest, HistoryReplacesTheReceivedEntriesOnly) {
    PresentRecordModel model = box();
    model.SetPresentHistoryData({received(7, Coin, 4), received(8, Heart, 6)});
    // The second list repeats two ids of the first. A count of 3 rather than 5 shows that the list
    // is replaced, not appended to.
    model.SetPresentHistoryData({received(7, Coin, 4), received(8, Heart, 6), received(9, Coin, 2)});

    EXPECT_EQ(model.GetCount(Status::Receipt), 5);
    EXPECT_EQ(model.GetCount(Status::History), 3);
    // History is ordered by the day of receipt: 8 on day 6, 7 on day 4, 9 on day 2.
    EXPECT_EQ(ids(model.GetRecords(Status::History, Sort::All, Sort2::GetNew)),
              (std::vector<std::int64_t>{8, 7, 9}));
    EXPECT_EQ(ids(model.GetRecords(Status::Receipt, Sort::All, Sort2::GetOld)),
              (std::vector<std::int64_t>{4, 5, 1, 2, 3}));
}

TEST(PresentRecordModelTest, AViewServedBeforeTheHistoryChangesIsBuiltAfresh) {
    PresentRecordModel model = box();
    model.SetPresentHistoryData({received(7, Coin, 4)});
    // This first read matters: it gives the model the chance to keep a view that the next
    // SetPresentHistoryData has to discard.
    ASSERT_EQ(ids(model.GetRecords(Status::History, Sort::All, Sort2::GetNew)),
              (std::vector<std::int64_t>{7}));

    model.SetPresentHistoryData({received(8, Coin, 9), received(7, Coin, 4)});
    EXPECT_EQ(ids(model.GetRecords(Status::History, Sort::All, Sort2::GetNew)),
              (std::vector<std::int64_t>{8, 7}));
    EXPECT_EQ(model.GetRecord(Status::History, 2, Sort::All, Sort2::GetNew), nullptr);
    EXPECT_EQ(model.GetRecord(Status::History, -1, Sort::All, Sort2::GetNew), nullptr);
}

TEST(PresentRecordModelTest, FormsReadTheirOwnServerFields) {
    PresentBoxDataRes answer;
    answer.getPresentData.receipt = {present(1, Coin, 3, 20)};
    // In a raw string the backslash and the n are two separate characters, as the server sends
    // them. The model turns the pair into a real line break when the comment is read.
    answer.getPresentData.receipt[0].comment = R"(Thank you\nfor playing\)";
    PresentRecordModel model(answer);
    auto history = received(2, Heart, 4);
    // Five characters: backslash, n, backslash, backslash, n. Two line breaks with one backslash
    // between them come out, because a doubled backslash is no escape of its own: its first half
    // stays and its second half joins the n.
    history.comment = R"(\n\\n)";
    model.SetPresentHistoryData({history});

    const auto receipt = model.GetRecord(Status::Receipt, 0, Sort::All, Sort2::GetNew);
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->Comment(), "Thank you\nfor playing\\") << "a lone backslash at the end stays";
    EXPECT_EQ(receipt->ObjectId(), 10);
    EXPECT_EQ(receipt->LimitAt(), day(20));

    const auto got = model.GetRecord(Status::History, 0, Sort::All, Sort2::GetNew);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Comment(), "\n\\\n");
    EXPECT_EQ(got->ObjectId(), 200) << "a received present names its item by the received item";
    // A received record answers with its day of receipt as the creation time and, having no limit
    // of its own, with the greatest DateTime as its limit.
    EXPECT_EQ(got->CreateAt(), day(4));
    EXPECT_EQ(got->LimitAt(), DateTime::MaxValue());
    EXPECT_EQ(got->Num(), 2u);
}

class PresentLookupTest : public MasterQueryTests::MasterQueryFixture {};

TEST_F(PresentLookupTest, RowsAreFoundByTheObjectId) {
    // The item row gets id 10, the object id of present 1. Oldest first puts present 4 (object 40,
    // no row) at index 0 and present 1 at index 2, so one lookup misses and the other finds the
    // row.
    ItemMst coin;
    coin.itemMstId = 10;
    Fill(ItemMasterTables::Current().items, std::vector<ItemMst>{coin});
    const PresentRecordModel model = box();

    const auto first = model.GetRecord(Status::Receipt, 0, Sort::All, Sort2::GetOld);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->DataId(), 4);
    EXPECT_EQ(first->Item(), nullptr);
    EXPECT_EQ(first->Member(), nullptr);
    const auto third = model.GetRecord(Status::Receipt, 2, Sort::All, Sort2::GetOld);
    ASSERT_NE(third->Item(), nullptr);
    EXPECT_EQ(third->Item()->itemMstId, 10);
}

}  // namespace PresentRecordModelTests
}  // namespace
