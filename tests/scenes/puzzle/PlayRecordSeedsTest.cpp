#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "scenes/puzzle/replay/PlayRecord.h"
#include "support/FuzzSeeds.h"

// The play record's fuzz target, built into this program as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
namespace PlayRecordSeedsTests {

using Brevant::Scenes::Puzzle::PlayRecord;

// Each seed as the fuzzer starts from it: a short play the reader takes and writes back, and numbers
// beyond a double, which it refuses as a document.
TEST(PlayRecordSeedsTest, EverySeedIsTakenOrRefusedNamingTheField) {
    std::map<std::string, std::string> texts;
    for (const auto& [name, bytes] : TestSupport::FuzzSeeds("play_record")) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
        texts[name] = std::string(bytes.begin(), bytes.end());
    }
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NO_THROW(PlayRecord::FromText(texts["short_play.json"], nullptr, false));
    EXPECT_THROW(PlayRecord::FromText(texts["number_beyond_a_double.json"]), PlayRecord::Refused);
}

}  // namespace PlayRecordSeedsTests
}  // namespace
