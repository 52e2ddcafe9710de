#pragma once

#include <cstdint>
#include <string>

namespace Brevant::Http {

// The name of a standard HTTP status as the dialogs show it ("NotFound" for 404); the number itself for
// a status without a name, and "0" when no answer arrived.
std::string HttpStatusName(std::int32_t status);

}  // namespace Brevant::Http
