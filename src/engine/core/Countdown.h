#pragma once

#include <optional>

namespace Engine {

// Counts a delay down by a frame's delta. While the delay still runs, nothing; once it has run out, the
// part of the delta left over for what was waiting (the whole delta when there was no delay).
inline std::optional<float> CountDown(float& delayLeft, float delta) {
    if (delayLeft <= 0.0f) {
        return delta;
    }
    delayLeft -= delta;
    if (delayLeft > 0.0f) {
        return std::nullopt;
    }
    const float rest = -delayLeft;
    delayLeft = 0.0f;
    return rest;
}

}  // namespace Engine
