#pragma once

#include <cstdint>

namespace Brevant::Core::Manager {

// The byte progress of one download job.
struct ProgressSize {
    std::uint64_t totalSize = 0;     // expected size of the file
    std::uint64_t downloadSize = 0;  // bytes counted as done
};

}  // namespace Brevant::Core::Manager
