#include "ui/widgets/SceneChange.h"

#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

void SceneChange::SetEnable(bool enable, OnFinish onFinish) {
    request(enable, std::move(onFinish));
}

void SceneChange::Fade(bool enable, OnFinish onFinish) {
    request(enable, std::move(onFinish));
}

void SceneChange::request(bool close, OnFinish onFinish) {
    Engine::Ref<SceneChange> curtain = Instance();
    if (!curtain) {
        Extensions::ActionExtension::SafeCall(onFinish);
        return;
    }
    State target = close ? State::Closed : State::Open;
    if (curtain->state == target) {
        Extensions::ActionExtension::SafeCall(onFinish);
        return;
    }
    (close ? curtain->onClosed : curtain->onOpened).push_back(std::move(onFinish));
    State moving = close ? State::Closing : State::Opening;
    if (curtain->state != moving) {
        // Turning round mid-way: the waiters of the other direction are answered when it is reached.
        curtain->StopRoutine(curtain->animation);
        curtain->state = moving;
        curtain->animation = curtain->StartRoutine(animate(curtain, close));
    }
}

Engine::Routine SceneChange::animate(Engine::Ref<SceneChange> curtain, bool close) {
    co_yield Engine::WaitForSecondsRealtime{FadeSeconds};
    curtain->arrive(close);
}

void SceneChange::arrive(bool close) {
    state = close ? State::Closed : State::Open;
    std::vector<OnFinish> waiting = std::move(close ? onClosed : onOpened);
    (close ? onClosed : onOpened).clear();
    for (const OnFinish& onFinish : waiting) {
        Extensions::ActionExtension::SafeCall(onFinish);
    }
}

}  // namespace Brevant::UI
