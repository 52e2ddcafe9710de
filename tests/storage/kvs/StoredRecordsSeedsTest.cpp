#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "support/FuzzSeeds.h"

// The stored records' fuzz target, built into this program as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
namespace StoredRecordsSeedsTests {

// Each seed as the fuzzer starts from it: entries of another class, cut short or not Base64, a preference
// file whose entry count runs past its bytes, and an object's values stored and read back.
TEST(StoredRecordsSeedsTest, EverySeedIsReadOrRefusedAsTheStoreSays) {
    const auto seeds = TestSupport::FuzzSeeds("stored_records");
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
    }
    EXPECT_GE(seeds.size(), 6u);
}

}  // namespace StoredRecordsSeedsTests
}  // namespace
