#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// The number animators know a parameter, state or layer by: the CRC-32 of its name, read as signed.
int32_t NameHash(std::string_view name);

}  // namespace Engine
