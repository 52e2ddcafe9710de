#include "ui/widgets/SceneChange.h"

#include "engine/core/Session.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {
namespace {

struct SceneChangeFlag {
    bool changing = false;
};

bool& sceneChanging() {
    return Engine::Session::Current().Get<SceneChangeFlag>().changing;
}

// An opening that has arrived ends the change before its waiters hear of it.
void answerOpened(bool close, const SceneChange::OnFinish& onFinish) {
    if (!close) {
        sceneChanging() = false;
    }
    Extensions::ActionExtension::SafeCall(onFinish);
}

}  // namespace

bool SceneChange::IsSceneChangeing() {
    return sceneChanging();
}

void SceneChange::SetIsSceneChangeing(bool value) {
    sceneChanging() = value;
}

void SceneChange::SetEnable(bool enable, OnFinish onFinish) {
    request(enable, std::move(onFinish));
}

void SceneChange::Fade(bool enable, OnFinish onFinish) {
    request(enable, std::move(onFinish));
}

void SceneChange::request(bool close, OnFinish onFinish) {
    if (close) {
        sceneChanging() = true;
    }
    Engine::Ref<SceneChange> curtain = Instance();
    if (!curtain || curtain->state == (close ? State::Closed : State::Open)) {
        answerOpened(close, onFinish);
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
    if (!close) {
        sceneChanging() = false;
    }
    for (const OnFinish& onFinish : waiting) {
        Extensions::ActionExtension::SafeCall(onFinish);
    }
}

}  // namespace Brevant::UI
