#pragma once

#include "engine/core/Math.h"

namespace Brevant::UI {

// Positions and timings of an out-and-in panel swap as designers author them; a new record holds these.
// UITweenerOutIn takes its motion from a popup animator instead.
struct DataHolderOutIn {
    Engine::Vec3 Pos3Middle{0.0f, 0.0f, 0.0f};
    Engine::Vec3 Pos3Left{-750.0f, 0.0f, 0.0f};
    Engine::Vec3 Pos3Right{750.0f, 0.0f, 0.0f};
    float MoveToOutDuration = 0.3f;
    float MoveFromOutDuration = 0.3f;
};

}  // namespace Brevant::UI
