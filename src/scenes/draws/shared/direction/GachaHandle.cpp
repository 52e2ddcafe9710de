/*
 * Drag events only store the finger's last movement; the frame update turns it into a smoothed
 * speed, advances the lever's position by it and poses the animation there. Initialize connects
 * the drag area once, EnableTrigger clears the speeds and starts the stepping, and passing the
 * mark stops it and fires the end action.
 */
#include "scenes/draws/shared/direction/GachaHandle.h"

#include <algorithm>
#include <utility>

#include "engine/loop/Time.h"

namespace Brevant::Scenes::Gacha {

void GachaHandle::Initialize(std::function<void(float)> /*onMove*/, std::function<void()> onEndTrigger) {
    onTriggered = std::move(onEndTrigger);
    controllable_ = false;
    if (auto* area = touchEventSender.Get(); area && !listening_) {
        dragListener_ = area->EventOnDrag.Connect([this](Engine::Vec2 delta) { OnDrag(delta); });
        listening_ = true;
    }
}

void GachaHandle::EnableTrigger() {
    controllable_ = true;
    samples_.fill(0.0f);
    writeIndex_ = 0;
    average_ = 0.0f;
    running_ = true;
}

// An upward drag is stored as 0, so it cannot push the lever back.
void GachaHandle::OnDrag(Engine::Vec2 delta) { handleMoveY = delta.y < 0.0f ? -delta.y : 0.0f; }

void GachaHandle::sample(float speed) {
    samples_[static_cast<size_t>(writeIndex_)] = speed;
    writeIndex_ = (writeIndex_ + 1) % HandleSpeedCountNum;
    float sum = 0.0f;
    int count = 0;
    for (float s : samples_) {
        // Zeros are slots not filled yet and stay out of the mean: speeds of 300 and 500 give 400,
        // not 160.
        if (s != 0.0f) {
            sum += s;
            ++count;
        }
    }
    average_ = count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

void GachaHandle::Step(float frameSeconds) {
    if (!running_ || !controllable_ || !(frameSeconds > 0.0f)) return;
    if (handleMoveY != 0.0f) {
        sample(handleMoveY / frameSeconds);
    } else {
        average_ = std::max(average_ - speedDecRate, 0.0f);
    }
    // A mean speed of 500 at a scale of 0.002 over 0.02 seconds adds 0.02.
    handlePosition += handleDragScale * average_ * frameSeconds;
    auto* machine = animator.Get();
    if (machine) machine->Play(StartState, -1, handlePosition);
    handleMoveY = 0.0f;
    if (handlePosition > animeBarDownFlamePosition) {
        // Cleared before the callback, so following frames return early and the end fires once per
        // EnableTrigger.
        running_ = false;
        if (machine) machine->SetSpeed(1.0f);
        if (onTriggered) onTriggered();
    }
}

void GachaHandle::OnUpdate() { Step(Engine::Time::DeltaTime()); }

void GachaHandle::OnDestroy() {
    if (auto* area = touchEventSender.Get(); area && listening_) area->EventOnDrag.Disconnect(dragListener_);
    listening_ = false;
}

}  // namespace Brevant::Scenes::Gacha
