/*
 * Spreads the outline's copies evenly round a unit circle, clockwise from the top: with 8 copies,
 * copy 2 is at 90 degrees and gives (1, 0).
 */
#include "ui/display/Outline8.h"

#include <cmath>
#include <numbers>

namespace Brevant::UI {

Engine::Vec2 Outline8::CopyOffset(int copy) const {
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(copy) / static_cast<float>(copyCount);
    return {std::sin(angle), std::cos(angle)};
}

}  // namespace Brevant::UI
