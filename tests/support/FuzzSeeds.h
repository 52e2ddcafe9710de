#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

// The seeds a fuzz target starts from (tests/fuzz/seeds/<target>), each as (file name, bytes), in name
// order: the tests of the target's layer run them, so that the dev build compiles the target too.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> FuzzSeeds(std::string_view target);

}  // namespace TestSupport
