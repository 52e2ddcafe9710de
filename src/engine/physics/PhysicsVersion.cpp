/*
 * Joins the three numbers of Box2D's own version constant into one dotted string.
 */
#include "engine/physics/PhysicsVersion.h"

#include <box2d/b2_common.h>

namespace Engine {

std::string PhysicsVersion() {
    return std::to_string(b2_version.major) + "." + std::to_string(b2_version.minor) + "." +
           std::to_string(b2_version.revision);
}

}  // namespace Engine
