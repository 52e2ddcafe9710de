#pragma once

#include "engine/core/Base64.h"

namespace Solvane {

// The client library reads and writes Base64 with the engine's codec, which the platform's stand-ins
// share.
using Base64 = Engine::Base64;

}  // namespace Solvane
