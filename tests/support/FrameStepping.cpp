#include "support/FrameStepping.h"

#include <chrono>
#include <thread>

#include "engine/loop/Loop.h"
#include "engine/web/WebRequest.h"

namespace TestSupport {

bool StepFramesUntil(const std::function<bool()>& condition, int maxFrames, float deltaSeconds,
                     int waitMilliseconds) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) {
            return true;
        }
        Engine::Loop::Step(deltaSeconds);
        // With no transfer to wait on, what is awaited may be on a worker thread (an answer being
        // decoded on the pool): give it a moment, so that the frame budget does not run out in a spin
        // on a slow or busy machine.
        if (!condition() && !Engine::WebRequest::WaitForActivity(waitMilliseconds)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return condition();
}

}  // namespace TestSupport
