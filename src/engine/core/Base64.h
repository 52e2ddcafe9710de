#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Standard Base64 with "=" padding.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Throws std::invalid_argument for text that is not padded Base64 of the standard alphabet.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

}  // namespace Engine
