#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A 128-bit content hash, written as 32 hexadecimal digits, that names one build of an asset package.
struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    // Absent unless the text is exactly 32 hexadecimal digits (either case).
    static std::optional<Hash128> Parse(std::string_view text);
    // 32 lower-case digits.
    std::string ToString() const;

    friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace Engine
