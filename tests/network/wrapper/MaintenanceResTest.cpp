/*
 * Parses status documents from JSON text and checks the fields read, the rule that decides whether
 * a document announces maintenance, and the exception for text that cannot be read. FromJson
 * builds the whole result in one call and IsMaintenance then judges that result, so the cases
 * share no state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "network/wrapper/MaintenanceRes.h"

namespace NetworkTests {
namespace {

using Brevant::Data::TypeMap::MaintenanceRes;

TEST(MaintenanceResTest, TheStatusDocumentReadsByItsKeys) {
    // The last key is one the type does not know; it must be skipped without an error.
    const MaintenanceRes res = MaintenanceRes::FromJson(R"({
        "maintenance": {"startTime": "2030/01/01 10:00", "endTime": "2030/01/01 12:00", "detail": "作業"},
        "clientVersion": "1.2.0", "clientVersionMinimum": "1.0.0", "userPolicyVersion": "1.1.0",
        "appsUrl": {"iTunesApps": "https://apps.example/app", "GoogleApps": "https://play.example/app"},
        "tumbleonStatus": 2, "tumbleonSt": "2030/01/01", "tumbleonEt": "2030/06/30 23:59",
        "tumbleonText1": "終了しました", "tumbleonText2": "返金について", "tumbleonDescription": "x",
        "somethingNew": true})");
    ASSERT_TRUE(res.maintenance);
    EXPECT_EQ(res.maintenance->startTime, "2030/01/01 10:00");
    EXPECT_EQ(res.maintenance->endTime, "2030/01/01 12:00");
    EXPECT_EQ(res.maintenance->detail, "作業");
    EXPECT_EQ(res.clientVersion, "1.2.0");
    EXPECT_EQ(res.userPolicyVersion, "1.1.0");
    ASSERT_TRUE(res.appsUrl);
    EXPECT_EQ(res.appsUrl->GoogleApps, "https://play.example/app");
    EXPECT_EQ(res.appsUrl->iTunesApps, "https://apps.example/app");
    EXPECT_EQ(res.tumbleonStatus, MaintenanceRes::TumbleonStatusEnd);
    EXPECT_EQ(res.tumbleonEt, "2030/06/30 23:59");
    EXPECT_EQ(res.tumbleonText1, "終了しました");
    EXPECT_EQ(res.tumbleonText2, "返金について");

    // An empty object is a valid document: the nested parts stay absent and the status stays 0,
    // which differs from the end status, 2.
    const MaintenanceRes bare = MaintenanceRes::FromJson("{}");
    EXPECT_FALSE(bare.maintenance);
    EXPECT_FALSE(bare.appsUrl);
    EXPECT_EQ(bare.tumbleonStatus, 0);
}

// The end time may be empty, as for a window whose end is still open, but an empty start or detail
// turns the answer to false. An empty, null or absent maintenance object gives false as well,
// without throwing.
TEST(MaintenanceResTest, OnlyAWindowWithAStartAndADetailIsMaintenance) {
    const struct {
        const char* json;
        bool maintenance;
    } cases[] = {
        {R"({"maintenance": {"startTime": "10:00", "endTime": "12:00", "detail": "作業"}})", true},
        {R"({"maintenance": {"startTime": "10:00", "endTime": "", "detail": "作業"}})", true},
        {R"({"maintenance": {"startTime": "10:00", "endTime": "12:00", "detail": ""}})", false},
        {R"({"maintenance": {"startTime": "", "endTime": "12:00", "detail": "作業"}})", false},
        {R"({"maintenance": {}})", false},
        {R"({"maintenance": null})", false},
        {R"({})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaintenanceRes::FromJson(c.json).IsMaintenance(), c.maintenance) << c.json;
    }
}

// Covers empty text, text that is not JSON, an array at the top level, values of the wrong type
// and a number too large for a 64-bit integer. They all end in the same exception type, so a
// caller can handle them in one place.
TEST(MaintenanceResTest, ADocumentThatDoesNotReadIsAnArgumentError) {
    for (const char* json :
         {"", "<html>maintenance</html>", "[1, 2]", R"({"tumbleonStatus": "ended"})",
          R"({"maintenance": "soon"})", R"({"tumbleonStatus": 20000000000000000000000000})"}) {
        EXPECT_THROW(MaintenanceRes::FromJson(json), std::invalid_argument) << json;
    }
}

}  // namespace
}  // namespace NetworkTests
