/*
 * Runs the initial data sync against scripted answers and checks where the parts of an answer end
 * up. The content domain and its Akamai permission go to the active environment, the loading art
 * to the key-value store on the device. A sync reports through one of two callbacks, which the
 * fixture turns into a single result to wait for. Failing answers are compared with the state read
 * beforehand, since they must leave both places as they were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/time/DateTime.h"
#include "network/WrapperFixture.h"
#include "network/config/EnvironmentDefine.h"
#include "network/wrapper/PostUrlDefine.h"
#include "player/prefs/SceneLoadingCache.h"
#include "storage/kvs/KvsManager.h"

namespace NetworkTests {
namespace {
namespace EnvironmentSyncTests {

using Brevant::App::ClientData::Prefs::SceneLoadingCache;
using Brevant::Core::Config::EnvironmentDefine;
using Brevant::Core::Manager::KvsManager;
using Brevant::Data::Service::PostUrlDefine;

const std::string InitialDataPath(PostUrlDefine::GetDownloadUrl);
// Seconds since the Unix epoch, as the server sends them; the stored value is compared after
// conversion to ticks.
constexpr std::int64_t kEndSeconds = 1'700'100'000;

// How one sync ended.
enum class Ended { Not, Success, Error };

class EnvironmentSyncTest : public WrapperFixture {
protected:
    // The callbacks write to a local variable, so this waits for one of them before returning. If
    // neither runs in time, the result stays Not, which matches neither outcome the tests ask for.
    static Ended sync() {
        Ended ended = Ended::Not;
        EnvironmentDefine::SyncInitialData([&ended] { ended = Ended::Success; },
                                           [&ended] { ended = Ended::Error; });
        EXPECT_TRUE(until([&] { return ended != Ended::Not; })) << "no callback ran";
        return ended;
    }
    static void answerInitialData(Json initialData) {
        answer(InitialDataPath, {{"payload", {{"getInitialData", std::move(initialData)}}}});
    }
    static Json domain(const std::string& name, bool akamai) {
        return {{"domainName", name}, {"isPermitAkamai", akamai}};
    }
    // Reads the store anew at each call, so a test sees what the last sync left there.
    static SceneLoadingCache stored() { return KvsManager::Instance().SafeGetDataSync<SceneLoadingCache>(); }
};

TEST_F(EnvironmentSyncTest, TheContentDomainGoesToTheEnvironmentAndTheLoadingArtToTheDevice) {
    answerInitialData({{"getResourceDomain", domain("https://res.example.test/", true)},
                       {"getSceneLoading", {{"endTime", kEndSeconds}, {"type", 2}}}});
    ASSERT_EQ(sync(), Ended::Success);
    EXPECT_EQ(EnvironmentDefine::GetCdnServerDomain(), "https://res.example.test/");
    EXPECT_TRUE(EnvironmentDefine::IsPermitAkamai());
    // A search limited to position 0 can match just at the start, so this tests the prefix and
    // leaves the version number open.
    EXPECT_EQ(EnvironmentDefine::GetResourceFileServerDomain().rfind("https://res.example.test/v", 0), 0u)
        << "the resource version follows the domain";
    EXPECT_EQ(stored().Type, 2);
    // The end time is kept as a UTC date: the seconds are multiplied by the ticks in a second and
    // added to the ticks of the epoch.
    EXPECT_EQ(stored().EndTime, Solvane::DateTime(Solvane::DateTime::UnixEpochTicks +
                                                      kEndSeconds * Solvane::TimeSpan::TicksPerSecond,
                                                  Solvane::DateTimeKind::Utc));

    // A later start without a loading-art choice keeps the stored one and still takes the new domain.
    answerInitialData({{"getResourceDomain", domain("https://other.example.test/", false)}});
    ASSERT_EQ(sync(), Ended::Success);
    EXPECT_EQ(EnvironmentDefine::GetCdnServerDomain(), "https://other.example.test/");
    EXPECT_FALSE(EnvironmentDefine::IsPermitAkamai());
    EXPECT_EQ(stored().Type, 2);
}

TEST_F(EnvironmentSyncTest, AnAnswerLackingAPartOrAFailedRequestEndsInOnErrorAndChangesNothing) {
    // The starting values are read, not assumed, because the checks are about change and not about
    // a certain value.
    const std::string before = EnvironmentDefine::GetCdnServerDomain();
    const std::int32_t storedType = stored().Type;
    // The second case carries a valid loading art of type 9 but no domain. The stored type must
    // still not become 9: an answer is taken as a whole or not at all.
    const struct {
        const char* what;
        Json script;
    } cases[] = {
        {"no initial data", {{"payload", {{"other", 1}}}}},
        {"no content domain",
         {{"payload", {{"getInitialData", {{"getSceneLoading", {{"endTime", kEndSeconds}, {"type", 9}}}}}}}}},
        {"a logical error", {{"errors", error(10001)}}},
    };
    for (const auto& c : cases) {
        answer(InitialDataPath, c.script);
        EXPECT_EQ(sync(), Ended::Error) << c.what;
        EXPECT_EQ(EnvironmentDefine::GetCdnServerDomain(), before) << c.what;
        EXPECT_EQ(stored().Type, storedType) << c.what;
    }
}

}  // namespace EnvironmentSyncTests
}  // namespace
}  // namespace NetworkTests
