/*
 * Tests single numbers and points, logs each refusal through refuseValue and answers with a bool,
 * leaving it to the caller to stop.
 */
#include "engine/physics/ValueCheck.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

// A null `on` is allowed, as in the world's queries, and makes the message name the physics world.
void refuseValue(std::string_view what, std::string_view rule, float value, const Component* on) {
    std::ostringstream text;
    text << what << " must be " << rule << "; " << value << " refused on "
         << (on ? on->Name() : std::string("the physics world"));
    Log::Error(text.str());
}

}  // namespace

bool ValueCheck::Finite(float value, std::string_view what, const Component* on) {
    if (std::isfinite(value)) {
        return true;
    }
    refuseValue(what, "a finite number", value, on);
    return false;
}

bool ValueCheck::Finite(Vec2 value, std::string_view what, const Component* on) {
    // The && stops at the first bad component, so a point with two of them logs one error.
    return Finite(value.x, what, on) && Finite(value.y, what, on);
}

bool ValueCheck::Positive(float value, std::string_view what, const Component* on) {
    // Infinity is above 0 and would pass the comparison alone, hence the separate test.
    if (std::isfinite(value) && value > 0.0f) {
        return true;
    }
    refuseValue(what, "a number above 0", value, on);
    return false;
}

bool ValueCheck::NotNegative(float value, std::string_view what, const Component* on) {
    if (std::isfinite(value) && value >= 0.0f) {
        return true;
    }
    refuseValue(what, "a number of 0 or more", value, on);
    return false;
}

}  // namespace Engine
