#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "support/FuzzSeeds.h"
#include "support/allocation/AllocationMeter.h"

// The package reader's fuzz target, built into this program as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
namespace PackageReaderSeedsTests {

// Each seed as the fuzzer starts from it; the picture bomb among them claims a gigabyte of pixels.
TEST(PackageReaderSeedsTest, EverySeedReadsWithoutMakingAPictureOverTheLargest) {
    const auto seeds = TestSupport::FuzzSeeds("package_reader");
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        TestSupport::AllocationMeter meter;
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
        EXPECT_LT(meter.PeakBytes(), std::size_t{16} << 20);
    }
    EXPECT_GE(seeds.size(), 3u);
}

}  // namespace PackageReaderSeedsTests
}  // namespace
