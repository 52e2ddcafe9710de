/*
 * Turns typed serial-code text into its number, refusing unfit text before any conversion.
 */
#include "services/serial/SerialCodeText.h"

#include <algorithm>

#include "engine/core/WholeNumber.h"

namespace Brevant::Data::TypeMap::Menu::SerialCode {

std::optional<std::uint64_t> SerialCodeText::Parse(std::string_view typed) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The length test also refuses empty text, for which all_of alone is true.
    if (typed.size() != Digits || !std::all_of(typed.begin(), typed.end(), isDigit)) {
        return std::nullopt;
    }
    return Engine::WholeNumber<std::uint64_t>(typed);
}

}  // namespace Brevant::Data::TypeMap::Menu::SerialCode
