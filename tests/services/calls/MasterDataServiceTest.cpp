/*
 * Checks the master table version check and the initial data request, each of which ends in either
 * a success or an error callback. The helpers check and initialData start a call, wait until one
 * of its callbacks has run and hand the outcome back as a plain value. A test therefore sets the
 * server's reply first and can then read the result in sequence. Particular care goes to telling
 * an empty list, which is an answer, from a missing one, which is an error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/wrapper/PostUrlDefine.h"
#include "services/ServiceFixture.h"
#include "services/calls/global/GlobalService.h"
#include "services/calls/master/MasterDataService.h"
#include "services/calls/ServicePost.h"

namespace {
namespace MasterDataServiceTests {

using Brevant::Data::Service::PostUrlDefine;
using Brevant::Data::Service::ServicePost;
using Brevant::Data::Service::Global::GlobalService;
using Brevant::Data::Service::MasterData::MasterDataService;
using Brevant::Data::TypeMap::Global::GetInitialDataRes;

const std::string VersionPath(PostUrlDefine::CheckMasterTableVersion);
// Built from GetDownloadUrl, the path whose reply RequestInitialData receives.
const std::string InitialDataPath(PostUrlDefine::GetDownloadUrl);

// How the version check ended: the versions onSuccess got, or the container onError got.
struct VersionCheck {
    // Unset unless onSuccess ran; a set but empty vector means that the server listed no tables.
    std::optional<std::vector<MasterDataService::Version>> versions;
    std::shared_ptr<MasterDataService::Container> failure;
};

class MasterDataServiceTest : public ServiceTests::ServiceFixture {
protected:
    static VersionCheck check() {
        // Shared with both callbacks, so that the result they write to stays alive for as long as
        // either of them is held.
        auto heard = std::make_shared<VersionCheck>();
        MasterDataService::GetMasterTableVersion(
            [heard](const std::vector<MasterDataService::Version>& versions) { heard->versions = versions; },
            [heard](const std::shared_ptr<MasterDataService::Container>& container) {
                heard->failure = container;
            });
        // EXPECT and not ASSERT, since a fatal assertion needs a function returning void. After a
        // timeout both members are unset, and the caller's own ASSERT stops the test.
        EXPECT_TRUE(until([&] { return heard->versions || heard->failure; })) << "no callback ran";
        return *heard;
    }

    // The answer onSuccess got, or nothing when onError ran.
    static std::optional<GetInitialDataRes> initialData() {
        auto answer = std::make_shared<std::optional<GetInitialDataRes>>();
        // Kept apart from the answer because onError leaves that empty; a wait on the answer alone
        // would not notice a failure.
        bool ended = false;
        GlobalService::RequestInitialData(
            [answer, &ended](const GetInitialDataRes& res) {
                *answer = res;
                ended = true;
            },
            [&ended] { ended = true; });
        EXPECT_TRUE(until([&] { return ended; })) << "no callback ran";
        return *answer;
    }
};

TEST_F(MasterDataServiceTest, TheServersChecksumsArriveInItsOrderWithTheirWideValues) {
    sample(VersionPath);
    const VersionCheck heard = check();
    ASSERT_TRUE(heard.versions);
    ASSERT_EQ(heard.versions->size(), 2u);
    EXPECT_EQ((*heard.versions)[0].ToString(), "1: SceneCardMst = 9");
    EXPECT_EQ((*heard.versions)[1].tableName, "AmenityMst");
    // The largest signed 64-bit value: passing through a double or a 32-bit integer on the way
    // would change it.
    EXPECT_EQ((*heard.versions)[1].checksum, INT64_MAX);

    answer(VersionPath, {{"payload", {{"checkMasterTableVersion", Json::array()}}}});
    const VersionCheck none = check();
    ASSERT_TRUE(none.versions) << "an empty list is an answer";
    EXPECT_TRUE(none.versions->empty());
}

TEST_F(MasterDataServiceTest, TheSampleTablesAreListedWithNamesNoTableHasAfterThem) {
    // Here the server lists the tables from the content directory itself, with the checksum of
    // AmenityMst fixed at 5 and two extra entries put after them.
    const Json served =
        server().Command({{"cmd", "master_serve"},
                          {"root", std::string(BREVANT_CONTENT_DIR) + "/master"},
                          {"checksums", {{"AmenityMst", 5}}},
                          {"extra", Json::array({{{"tableName", "SceneCardMst"}, {"checksum", 1}},
                                                 {{"tableName", "NoSuchMst"}, {"checksum", 2}}})}});
    // The number of tables in the sample content, so adding or removing one there changes this
    // count, the 54 and the index 52 below.
    ASSERT_EQ(served["tables"].size(), 52u);
    const VersionCheck heard = check();
    ASSERT_TRUE(heard.versions) << "the sample MASTER version does not hold the check back";
    ASSERT_EQ(heard.versions->size(), 54u);
    EXPECT_EQ(heard.versions->front().ToString(), "1: AmenityMst = 5");
    // The 52 served tables fill indexes 0 to 51, so the first extra entry is at 52. The printed
    // numbers start at 1, which makes the last entry, at index 53, number 54.
    EXPECT_EQ((*heard.versions)[52].tableName, "SceneCardMst");
    EXPECT_EQ(heard.versions->back().ToString(), "54: NoSuchMst = 2");
}

TEST_F(MasterDataServiceTest, EveryFailedCheckReachesOnErrorWithWhatWentWrong) {
    answer(VersionPath, {{"errors", error(10001)}});
    const VersionCheck refused = check();
    ASSERT_TRUE(refused.failure);
    // Guards front(), which is undefined on an empty vector.
    ASSERT_FALSE(refused.failure->errors.empty());
    EXPECT_EQ(refused.failure->errors.front().code, 10001);

    // The server reports no error this time. The single error expected below is raised on the
    // client's side, hence ClientErrorCode.
    answer(VersionPath, {{"payload", {{"other", 1}}}});
    const VersionCheck lacking = check();
    ASSERT_TRUE(lacking.failure) << "an answer without the list is not a list without tables";
    EXPECT_FALSE(lacking.versions);
    ASSERT_EQ(lacking.failure->errors.size(), 1u);
    EXPECT_EQ(lacking.failure->errors.front().code, ServicePost::ClientErrorCode);
}

TEST_F(MasterDataServiceTest, TheInitialDataArrivesAsItCameAndAnAnswerWithoutItIsAnError) {
    sample(InitialDataPath);
    const auto data = initialData();
    // Each nested level is asserted before it is dereferenced, so a missing part fails the test
    // instead of crashing it.
    ASSERT_TRUE(data && data->getInitialData);
    ASSERT_TRUE(data->getInitialData->getResourceDomain);
    EXPECT_EQ(data->getInitialData->getResourceDomain->domainName, "res.example.test");
    EXPECT_TRUE(data->getInitialData->getResourceDomain->isPermitAkamai);
    ASSERT_TRUE(data->getInitialData->getSceneLoading);
    EXPECT_EQ(data->getInitialData->getSceneLoading->type, 3);

    // Both failures look alike here, because onError carries no reason. A call that never ended is
    // still told apart by the "no callback ran" check inside initialData.
    answer(InitialDataPath, {{"payload", {{"other", 1}}}});
    EXPECT_FALSE(initialData());
    answer(InitialDataPath, {{"errors", error(10001)}});
    EXPECT_FALSE(initialData());
}

}  // namespace MasterDataServiceTests
}  // namespace
