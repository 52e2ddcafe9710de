#pragma once

#include "engine/physics/Collision.h"

namespace Engine {

// Implemented by a component that wants to hear when a solid shape of its object (or of the body on
// its object) begins or stops touching another. Only enabled components on active objects hear it.
class ICollisionEvents {
public:
    virtual ~ICollisionEvents() = default;
    virtual void OnCollisionBegin(const Collision&) {}
    virtual void OnCollisionEnd(const Collision&) {}
};

}  // namespace Engine
