/*
 * Tests the present box in two layers: first the calls for the list, the history and the receipt,
 * then the box that DataManager builds from their answers. Ids and counts are chosen wider than
 * the usual integer types, so that a narrower type anywhere between request, decoding and storage
 * would show. The box tests feed the answers on by hand, the list through UpdateFromResponse and
 * the history through SetPresentHistoryData.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "player/DataManager.h"
#include "services/ServiceFixture.h"
#include "services/calls/present/PresentBoxReceiveService.h"
#include "services/calls/present/PresentBoxService.h"

namespace {
namespace PresentServiceTests {

using namespace Brevant::Data::TypeMap::Present;
using Brevant::Data::Service::Present::PresentBoxReceiveService;
using Brevant::Data::Service::Present::PresentBoxService;
using Status = Brevant::App::ClientData::RecordPresent::ItemStatus;

// 2147483655, eight above the largest signed 32-bit number. Forced into such a type it would
// typically come out as -2147483641.
constexpr std::int64_t Above32Bits = (std::int64_t{1} << 31) + 7;
// Six above the largest signed 64-bit number, so it fits only unsigned. It would not survive a
// double either: values of this size are 2048 apart there, and the 5 would be lost.
constexpr std::uint64_t Above63Bits = (std::uint64_t{1} << 63) + 5;

class PresentServiceTest : public ServiceTests::ServiceFixture {};

// CardOther and GetLimit both go out as the number 2. The answer's total of 120 is separate from
// the two presents actually listed, and a comment missing from the second one is read as an empty
// text.
TEST_F(PresentServiceTest, TheListSendsItsFilterAndOrderAndKeepsWideIdsAndCounts) {
    sample(PresentBoxService::GetPresentData);
    const auto heard = run<PresentBoxDataRes>([](auto onSuccess, auto onError) {
        PresentBoxService::GetPresentBoxData(PresentSort::CardOther, PresentSort2::GetLimit, onSuccess,
                                             onError);
    });
    EXPECT_EQ(sentPayload(PresentBoxService::GetPresentData), Json({{"filterType", 2}, {"sortType", 2}}));
    ASSERT_TRUE(heard.answer);
    const auto& box = heard.answer->getPresentData;
    EXPECT_EQ(box.recieptAllCount, 120);
    ASSERT_EQ(box.receipt.size(), 2u);
    EXPECT_EQ(box.receipt[0].presentDataId, Above32Bits);
    // The largest value the type can hold, 18446744073709551615, must arrive unchanged.
    EXPECT_EQ(box.receipt[0].num, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(box.receipt[0].comment, "sorry");
    EXPECT_EQ(box.receipt[1].presentType, 101);
    EXPECT_TRUE(box.receipt[1].comment.empty()) << "absent";
}

// HeartOther and GetOld both go out as 1. The history has its own endpoint and its own answer
// type, but takes the same filter and order as the list.
TEST_F(PresentServiceTest, TheHistorySendsItsFilterAndOrder) {
    sample(PresentBoxService::GetPresentHistoryData);
    const auto heard = run<PresentBoxHistoryDataRes>([](auto onSuccess, auto onError) {
        PresentBoxService::GetPresentHistoryBoxData(PresentSort::HeartOther, PresentSort2::GetOld, onSuccess,
                                                    onError);
    });
    EXPECT_EQ(sentPayload(PresentBoxService::GetPresentHistoryData),
              Json({{"filterType", 1}, {"sortType", 1}}));
    ASSERT_TRUE(heard.answer);
    ASSERT_EQ(heard.answer->getPresentHistoryData.history.size(), 1u);
    const auto& received = heard.answer->getPresentHistoryData.history[0];
    EXPECT_EQ(received.presentDataId, Above32Bits + 1);
    EXPECT_EQ(received.num, Above63Bits);
    EXPECT_EQ(received.receivedItemDataId, 7);
}

// Empty id lists are sent as empty arrays, not left out, and the request is posted all the same;
// compare the card save, which posts nothing when it has no entries. The answer lists a failed id
// and no received one, yet it comes through the success callback, so a caller has to look at
// errorId itself.
TEST_F(PresentServiceTest, AReceiptWithNothingToAskForIsStillPostedWithItsStamp) {
    sample(PresentBoxReceiveService::UrlReceivePresentData);
    const auto heard = run<PresentBoxReceiveDataRes>([](auto onSuccess, auto onError) {
        PresentBoxReceiveService::GetPresentReceiveBoxData({}, {}, onSuccess, onError);
    });
    const Json sent = sentPayload(PresentBoxReceiveService::UrlReceivePresentData);
    EXPECT_EQ(sent["presentDataIdList"], Json::array());
    EXPECT_EQ(sent["presentCardDataIdList"], Json::array());
    // The stamp is compared with a lower bound, since it is made by the call and the test has no
    // fixed value for it.
    EXPECT_GT(sent["executeTime"].get<std::uint64_t>(), 1'600'000'000u);
    ASSERT_TRUE(heard.answer);
    EXPECT_FALSE(heard.error);
    const auto& outcome = heard.answer->receivePresentData;
    EXPECT_TRUE(outcome.receivedId.empty());
    EXPECT_EQ(outcome.errorId, (std::vector<std::int64_t>{std::int64_t{1} << 33}))
        << "a partial receipt is a success";
    // at throws on an empty list, so a missing row fails the test instead of reading past the end.
    EXPECT_EQ(outcome.result.at(0).itemNum, Above63Bits);
    EXPECT_TRUE(outcome.result.at(0).memberSkillMaxFlag);
    EXPECT_EQ(outcome.memberList.at(0).expInfo.afterExp, 40);
    EXPECT_EQ(outcome.memberList.at(0).expInfo.beforeBaseExp, 0) << "absent";
}

// Presents and card presents travel in separate lists. The outcome of run is ignored because just
// the request matters here; 2^40 needs more than 32 bits even without a sign.
TEST_F(PresentServiceTest, AReceiptSendsWideIdsInTheirTwoLists) {
    sample(PresentBoxReceiveService::UrlReceivePresentData);
    run<PresentBoxReceiveDataRes>([](auto onSuccess, auto onError) {
        PresentBoxReceiveService::GetPresentReceiveBoxData({Above32Bits, 3}, {std::int64_t{1} << 40},
                                                           onSuccess, onError);
    });
    const Json sent = sentPayload(PresentBoxReceiveService::UrlReceivePresentData);
    EXPECT_EQ(sent["presentDataIdList"], Json({Above32Bits, 3}));
    EXPECT_EQ(sent["presentCardDataIdList"], Json({std::int64_t{1} << 40}));
}

// Loads the history twice and still expects one history entry, so SetPresentHistoryData must not
// add a present it already has. The total of 120 is kept beside the two records in the box and
// isn't derived from them.
TEST_F(PresentServiceTest, TheBoxIsBuiltFromTheListAndTheHistoryLoadsWithoutDuplicates) {
    auto& data = Brevant::Core::Manager::DataManager::Instance();
    sample(PresentBoxService::GetPresentData);
    sample(PresentBoxService::GetPresentHistoryData);
    const auto list = run<PresentBoxDataRes>([](auto onSuccess, auto onError) {
        PresentBoxService::GetPresentBoxData(PresentSort::All, PresentSort2::GetNew, onSuccess, onError);
    });
    ASSERT_TRUE(list.answer);
    // Comes before the history is set, so the box already holds the list when the history entries
    // are added to it.
    data.UpdateFromResponse(*list.answer);
    for (int load = 0; load < 2; ++load) {
        const auto history = run<PresentBoxHistoryDataRes>([](auto onSuccess, auto onError) {
            PresentBoxService::GetPresentHistoryBoxData(PresentSort::All, PresentSort2::GetNew, onSuccess,
                                                        onError);
        });
        ASSERT_TRUE(history.answer);
        data.Present()->SetPresentHistoryData(history.answer->getPresentHistoryData.history);
    }
    EXPECT_EQ(data.RecieptAllCount, 120);
    EXPECT_EQ(data.Present()->GetCount(Status::Receipt), 2);
    EXPECT_EQ(data.Present()->GetCount(Status::History), 1);
    const auto cards =
        data.Present()->GetRecords(Status::Receipt, PresentSort::CardOther, PresentSort2::GetNew);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->DataId(), Above32Bits) << "the card present is left out";
}

// Takes the receipt list out of the sample answer. The missing key is read as no presents, and
// asking for the first record then gives null, so callers must check the pointer. The total still
// says 120, which means it can't be used to tell whether the box has records.
TEST_F(PresentServiceTest, AListWithoutPresentsGivesAnEmptyBox) {
    auto& data = Brevant::Core::Manager::DataManager::Instance();
    sample(PresentBoxService::GetPresentData, {{"without", Json::array({"receipt"})}});
    const auto list = run<PresentBoxDataRes>([](auto onSuccess, auto onError) {
        PresentBoxService::GetPresentBoxData(PresentSort::All, PresentSort2::GetNew, onSuccess, onError);
    });
    ASSERT_TRUE(list.answer);
    data.UpdateFromResponse(*list.answer);
    EXPECT_EQ(data.Present()->GetCount(Status::Receipt), 0);
    EXPECT_EQ(data.Present()->GetRecord(Status::Receipt, 0, PresentSort::All, PresentSort2::GetNew), nullptr);
    EXPECT_EQ(data.RecieptAllCount, 120);
}

}  // namespace PresentServiceTests
}  // namespace
