#pragma once

#include <functional>

namespace TestSupport {

// Steps frames of a fixed delta until the condition holds, at most maxFrames of them. Between frames it
// waits for transfer activity (up to waitMilliseconds) instead of sleeping, so a test that waits on
// the local server neither spins nor depends on timing. Returns whether the condition held.
bool StepFramesUntil(const std::function<bool()>& condition, int maxFrames = 2000,
                     float deltaSeconds = 1.0f / 60.0f, int waitMilliseconds = 50);

}  // namespace TestSupport
