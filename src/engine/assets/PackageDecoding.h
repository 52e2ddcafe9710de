#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DecodedPackage.h"

namespace Engine {

// Decodes a package on the shared thread pool: one work item takes its bytes and reads its index, then
// the checksum and each picture are checked and decoded side by side, each in a work item of its own,
// and the last of them to finish hands the whole to `done`, on its pool thread. No work item waits for
// another.
class PackageDecoding {
public:
    using Bytes = std::vector<std::uint8_t>;
    // The package's bytes, or none with `error` set.
    using Source = std::function<std::optional<Bytes>(std::string& error)>;
    using Done = std::function<void(DecodedPackage)>;

    static Source FromFile(std::filesystem::path path);
    static Source FromMemory(Bytes bytes);

    // False, with nothing started, once the pool takes no more work. A picture over the game's largest
    // (DecodedPicture::Limit, read here) fails the package without being decoded.
    static bool Start(Source source, Done done);
};

}  // namespace Engine
