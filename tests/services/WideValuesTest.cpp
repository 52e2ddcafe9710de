#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "services/ServiceFixture.h"
#include "services/present/PresentMessages.h"

namespace {
namespace WideValuesTests {

using Brevant::Data::Record::Present::PresentDataRecord;
using Brevant::Data::TypeMap::Present::PresentBoxDataRes;

// The server reads what the client wrote with its own decoder, and the client reads the server's sample
// with its own: a wide value kept on one side only would show.
class WideValuesTest : public ServiceTests::ServiceFixture {};

TEST_F(WideValuesTest, IdsAbove32BitsAndFullUnsignedCountsTravelBothWays) {
    constexpr std::int64_t wideId = (std::int64_t{1} << 31) + 7;
    constexpr std::uint64_t fullCount = std::numeric_limits<std::uint64_t>::max();
    const std::string path = "/api/present/get_present_data";
    sample(path);
    PresentDataRecord sent;
    sent.presentDataId = wideId;
    sent.num = fullCount;
    const auto heard = run<PresentBoxDataRes>(
        [&](OnSuccess<PresentBoxDataRes> onSuccess, OnError<PresentBoxDataRes> onError) {
            NetworkManager::Post<PresentDataRecord, PresentBoxDataRes>(
                path, sent,
                NetworkManager::PayloadHandlers<PresentBoxDataRes>{.onSuccess = onSuccess,
                                                                   .onLogicalError = onError});
        });

    const Json received = sentPayload(path);
    EXPECT_EQ(received["presentDataId"].get<std::int64_t>(), wideId);
    EXPECT_EQ(received["num"].get<std::uint64_t>(), fullCount);
    ASSERT_TRUE(heard.answer);
    const PresentDataRecord& answered = heard.answer->getPresentData.receipt.at(0);
    EXPECT_EQ(answered.presentDataId, wideId);
    EXPECT_EQ(answered.num, fullCount);
}

}  // namespace WideValuesTests
}  // namespace
