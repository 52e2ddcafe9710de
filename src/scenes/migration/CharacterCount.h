#pragma once

#include <cstdint>
#include <string_view>

#include "engine/text/Utf8.h"

namespace Brevant::Scenes::Migration {

// The transfer inputs are measured in characters as the player typed them, whatever their bytes.
inline std::int32_t CharacterCount(std::string_view text) {
    return static_cast<std::int32_t>(Engine::DecodeUtf8(text).size());
}

}  // namespace Brevant::Scenes::Migration
