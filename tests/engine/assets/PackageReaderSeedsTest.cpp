#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/allocation/AllocationMeter.h"

// The package reader's fuzz target, built into this program as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
namespace PackageReaderSeedsTests {

// Each seed as the fuzzer starts from it; the picture bomb among them claims a gigabyte of pixels.
TEST(PackageReaderSeedsTest, EverySeedReadsWithoutMakingAPictureOverTheLargest) {
    const std::filesystem::path seeds = std::filesystem::path(BREVANT_TESTS_DIR) / "fuzz/seeds/package_reader";
    int read = 0;
    for (const auto& seed : std::filesystem::directory_iterator(seeds)) {
        SCOPED_TRACE(seed.path().filename().string());
        std::ifstream file(seed.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        TestSupport::AllocationMeter meter;
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
        EXPECT_LT(meter.PeakBytes(), std::size_t{16} << 20);
        ++read;
    }
    EXPECT_GE(read, 3);
}

}  // namespace PackageReaderSeedsTests
}  // namespace
