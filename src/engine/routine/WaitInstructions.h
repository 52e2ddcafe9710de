#pragma once

#include <functional>

namespace Engine {

// Values a routine yields to wait. Anything else (none included) waits for the next frame; a nested
// routine runs to its end first; a shared IYieldInstruction (web request, operation) is waited on.

// Scaled game time: stops while the time scale is 0.
struct WaitForSeconds {
    float seconds = 0.0f;
};

// Unscaled real time.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

// Checked once per frame after the per-frame steps; resumes the frame the condition first holds.
struct WaitUntil {
    std::function<bool()> condition;
};

struct WaitWhile {
    std::function<bool()> condition;
};

// Resumes late in the same frame, after the late per-frame steps.
struct WaitForEndOfFrame {};

}  // namespace Engine
