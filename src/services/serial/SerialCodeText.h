#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Brevant::Data::TypeMap::Menu::SerialCode {

// What the player typed as a serial code, checked on the device before anything is sent.
struct SerialCodeText {
    static constexpr std::size_t Digits = 16;
    // The notice shown for a code refused on the device or by the server.
    static constexpr const char* RefusedMessage = "CerealCode_0002";

    // The code as the number it reads as, leading zeros and all; none unless the text is exactly
    // sixteen ASCII digits. Every sixteen-digit number fits 64 bits unsigned.
    static std::optional<std::uint64_t> Parse(std::string_view typed);
};

}  // namespace Brevant::Data::TypeMap::Menu::SerialCode
