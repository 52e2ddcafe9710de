/*
 * Loads each seed file of one target whole into memory, from the folder under BREVANT_TESTS_DIR.
 */
#include "support/FuzzSeeds.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace TestSupport {

std::vector<std::pair<std::string, std::vector<std::uint8_t>>> FuzzSeeds(std::string_view target) {
    const std::filesystem::path folder = std::filesystem::path(BREVANT_TESTS_DIR) / "fuzz/seeds" / target;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds;
    // Throws if the target has no folder. The iteration order is unspecified, hence the sort
    // below.
    for (const auto& seed : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(seed.path(), std::ios::binary);
        seeds.emplace_back(seed.path().filename().string(),
                           std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)),
                                                     std::istreambuf_iterator<char>()));
    }
    // Pairs compare by name first, and names within one folder are unique, so the bytes never
    // decide the order.
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

}  // namespace TestSupport
