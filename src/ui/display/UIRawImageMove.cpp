/*
 * Moves the picture's UV rectangle a little each frame from a routine that begins at start and
 * runs until stopped. StartAnim stops a running routine first, so two never scroll the picture at
 * once.
 */
#include "ui/display/UIRawImageMove.h"

#include "engine/loop/Time.h"

namespace Brevant::UI {

void UIRawImageMove::OnStart() {
    picture = GetComponent<Engine::TextureWidget>();
    StartAnim();
}

void UIRawImageMove::StartAnim() {
    StopAnim();
    running = StartRoutine(scroll(Engine::Ref<UIRawImageMove>(this)));
}

void UIRawImageMove::StopAnim() {
    StopRoutine(running);
    running = {};
}

Engine::Routine UIRawImageMove::scroll(Engine::Ref<UIRawImageMove> mover) {
    // Tested again after each yield, as the component or its picture may be gone by then.
    while (mover && mover->picture) {
        const float delta = Engine::Time::DeltaTime();
        Engine::Rect uv = mover->picture->UvRect();
        uv.x = wrapped(uv.x + delta * mover->moveX);
        uv.y = wrapped(uv.y + delta * mover->moveY);
        mover->picture->SetUvRect(uv);
        co_yield nullptr;
    }
}

// The excess is dropped: 1000.5 gives 0, not 0.5, while exactly 1000 stays.
float UIRawImageMove::wrapped(float value) {
    return (value < -Wrap || value > Wrap) ? 0.0f : value;
}

}  // namespace Brevant::UI
