#pragma once

#include <string>

namespace Engine {

// The version of the physics library this program runs, "major.minor.revision": a recorded play is
// only replayed by the physics that made it.
std::string PhysicsVersion();

}  // namespace Engine
