#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

class Component;

// What the physics setters accept. A refused value is logged as an error naming the setting and the
// object, and the caller keeps its last good state.
class ValueCheck {
public:
    static bool Finite(float value, std::string_view what, const Component* on);
    static bool Finite(Vec2 value, std::string_view what, const Component* on);
    // Finite and above 0.
    static bool Positive(float value, std::string_view what, const Component* on);
    // Finite and 0 or above.
    static bool NotNegative(float value, std::string_view what, const Component* on);
};

}  // namespace Engine
