#include "support/FrameStepping.h"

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
        if (!condition()) {
            Engine::WebRequest::WaitForActivity(waitMilliseconds);
        }
    }
    return condition();
}

}  // namespace TestSupport
