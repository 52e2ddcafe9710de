#include "services/serial/SerialCodeText.h"

#include <algorithm>

namespace Brevant::Data::TypeMap::Menu::SerialCode {

std::optional<std::uint64_t> SerialCodeText::Parse(std::string_view typed) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (typed.size() != Digits || !std::all_of(typed.begin(), typed.end(), isDigit)) {
        return std::nullopt;
    }
    std::uint64_t code = 0;
    for (const char c : typed) {
        code = code * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return code;
}

}  // namespace Brevant::Data::TypeMap::Menu::SerialCode
