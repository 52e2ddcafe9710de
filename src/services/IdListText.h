#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Brevant::Data::TypeMap {

// A list of ids that an answer carries as a JSON array text, with its numbers quoted or not.
class IdListText {
public:
    // The ids of ["3","7"] or [3,7] alike; an empty list for "[]"; none for a text that is no array of
    // ids (absent, blank, or not JSON), so that a caller never takes a text it could not read for a
    // list it holds.
    static std::optional<std::vector<std::int32_t>> Decode(std::string_view text);
    // The list held, or the text's list when none is held yet, which is held from then on.
    static const std::optional<std::vector<std::int32_t>>& DecodeOnce(
        std::optional<std::vector<std::int32_t>>& held, std::string_view text) {
        if (!held) {
            held = Decode(text);
        }
        return held;
    }
};

}  // namespace Brevant::Data::TypeMap
