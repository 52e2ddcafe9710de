#pragma once

#include <string_view>

#include "network/wire/ResponseDeserializer.h"

namespace Solvane::Http {

// A protocol that decodes an answer from its text.
using ITextResponseDeserializer = ResponseDeserializer<std::string_view>;

}  // namespace Solvane::Http
