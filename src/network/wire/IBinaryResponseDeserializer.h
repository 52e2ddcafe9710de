#pragma once

#include <cstdint>
#include <span>

#include "network/wire/ResponseDeserializer.h"

namespace Solvane::Http {

// A protocol that decodes an answer from its bytes.
using IBinaryResponseDeserializer = ResponseDeserializer<std::span<const std::uint8_t>>;

}  // namespace Solvane::Http
