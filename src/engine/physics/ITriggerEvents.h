#pragma once

#include "engine/physics/Collision.h"

namespace Engine {

// Implemented by a component that wants to hear when a shape of its object (or of the body on its
// object) begins or stops overlapping another, where either of the two is a trigger.
class ITriggerEvents {
public:
    virtual ~ITriggerEvents() = default;
    virtual void OnTriggerBegin(const Collision&) {}
    virtual void OnTriggerEnd(const Collision&) {}
};

}  // namespace Engine
