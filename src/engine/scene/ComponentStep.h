#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

// The steps a frame delivers to components, each from a list of its own. A component type has a step when
// it overrides the step's function (Component::StepsOf tells which); the start step is also where a
// component with any per-frame step is handed on to that step's list.
enum class ComponentStep : uint8_t { Start, Update, FixedUpdate, LateUpdate };

inline constexpr size_t kComponentStepCount = 4;

// The steps of one component type, one bit per step.
using StepSet = uint8_t;

constexpr StepSet StepBit(ComponentStep step) {
    return static_cast<StepSet>(1u << static_cast<unsigned>(step));
}

}  // namespace Engine
