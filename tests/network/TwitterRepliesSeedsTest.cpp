#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "scenes/social/twitter/TwitterAPI.h"
#include "support/FuzzSeeds.h"

// The social-network replies' fuzz target, built into this program as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using API = Brevant::Social::SNS::Twitter::API;

// Each seed as the fuzzer starts from it: a well-formed reply of each reader, which it takes.
TEST(TwitterRepliesSeedsTest, EverySeedIsReadAndTheWellFormedOnesTaken) {
    std::map<std::string, std::string> bodies;
    for (const auto& [name, bytes] : TestSupport::FuzzSeeds("twitter_replies")) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
        bodies[name] = std::string(bytes.begin() + 1, bytes.end());
    }
    ASSERT_EQ(bodies.size(), 8u);
    EXPECT_TRUE(API::ReadRequestToken(bodies["request_token"]));
    EXPECT_TRUE(API::ReadAccessToken(bodies["access_token"]));
    EXPECT_TRUE(API::ReadUserProfile(bodies["lookup"]));
    EXPECT_FALSE(API::ReadUserProfile(bodies["empty_lookup"]));
    EXPECT_EQ(API::ReadFriends(bodies["followers"])->Users.size(), 3u);
    EXPECT_TRUE(API::HasXmlError(bodies["xml_error"]));
    EXPECT_EQ(API::GetErrorJsonData(bodies["error_document"])->errors.size(), 2u);
    EXPECT_EQ(API::GetMediaData(bodies["media"])->media_id_string, "710511363345354753");
}

}  // namespace
