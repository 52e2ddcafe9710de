#include "foundation/presentation/AnimationEventReceiver.h"

namespace Brevant::Common {

void AnimationEventReceiver::SendEvent() {
    // A handler may change the list (a screen unhooking itself): call the ones there when it started.
    const std::vector<std::function<void()>> handlers = OnEventReceived;
    for (const std::function<void()>& handler : handlers) {
        if (handler) {
            handler();
        }
    }
}

bool AnimationEventReceiver::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.name != "SendEvent") {
        return false;
    }
    SendEvent();
    return true;
}

}  // namespace Brevant::Common
