#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Brevant::App::ClientData::Mission::Internal {

// Whether a member rule's list is there and names at least one id.
class IntArrayExtension {
public:
    static bool IsContain(const std::optional<std::vector<std::int32_t>>& array) {
        return array && !array->empty();
    }
};

}  // namespace Brevant::App::ClientData::Mission::Internal
