/*
 * Shows a burst and a trail under the first touch. Both objects are made once at start, and the
 * touch's phase then leads each frame to a press, a move of the trail or a release. Release leaves
 * the trail visible and starts a delayed routine that hides it; pendingStop holds that routine so
 * that a new press can cancel it.
 */
#include "ui/display/UITouchEffect.h"

#include "engine/input/Input.h"
#include "engine/loop/Screen.h"
#include "engine/routine/WaitInstructions.h"

namespace Brevant::UI {
namespace {

// Null when no template is set, which is why every use of the burst and the trail is guarded.
Engine::SceneObject* made(const std::shared_ptr<Engine::Template>& part, Engine::Transform* parent,
                          bool active) {
    return part ? part->Instantiate(parent, active) : nullptr;
}

}  // namespace

void UITouchEffect::OnStart() {
    if (rectCanvas) {
        rectWidth = rectCanvas->Width();
        rectHeight = rectCanvas->Height();
    }
    burst = made(burstTemplate, transGrid.Get(), true);
    // The trail starts inactive; the first press switches it on.
    trail = made(trailTemplate, transGrid.Get(), false);
    if (burst) {
        for (auto* emitter : burst->GetComponentsInChildren<Engine::ParticleEmitter>(true)) {
            burstParticles.emplace_back(emitter);
        }
    }
}

void UITouchEffect::OnUpdate() {
    if (!isEffectActive) {
        return;
    }
    const Engine::Touch first =
        Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0) : Engine::Touch{};
    // A cancelled finger was lost, not lifted.
    if (Engine::Input::TouchCount() > 0 && first.phase != Engine::TouchPhase::Canceled) {
        const Engine::Vec2 pointer{first.x, first.y};
        if (first.phase == Engine::TouchPhase::Began) {
            press(pointer);
        } else if (first.phase == Engine::TouchPhase::Ended) {
            // The burst stays where the finger came down; only the trail follows.
            release();
        } else if (trail) {
            place(*trail, pointer);
        }
        return;
    }
    // Reached when the touch vanished or was cancelled before it ended, so the trail goes at once.
    // After a normal release isPlaying is already false, and the delayed stop is left to run its
    // time.
    if (isPlaying) {
        isPlaying = false;
        cancelStop();
        if (trail) {
            trail->SetActive(false);
        }
    }
}

void UITouchEffect::press(Engine::Vec2 pointer) {
    isPlaying = true;
    if (burst) {
        place(*burst, pointer);
        for (const auto& emitter : burstParticles) {
            if (emitter) {
                emitter->Emit(1);
            }
        }
    }
    // A stop still pending from the last release would otherwise hide the new trail partway
    // through.
    cancelStop();
    if (trail) {
        // Moved while inactive, so the trail is not shown between the old place and the new one.
        trail->SetActive(false);
        place(*trail, pointer);
        trail->SetActive(true);
    }
}

void UITouchEffect::release() {
    isPlaying = false;
    cancelStop();
    pendingStop = StartRoutine(stopTrailAfter(Engine::Ref<UITouchEffect>(this)));
}

void UITouchEffect::cancelStop() {
    StopRoutine(pendingStop);
    pendingStop = {};
}

Engine::Routine UITouchEffect::stopTrailAfter(Engine::Ref<UITouchEffect> effect) {
    co_yield Engine::WaitForSeconds{effect->fOffTime};
    // The component or the trail may have been destroyed during the wait.
    if (effect && effect->trail) {
        effect->trail->SetActive(false);
    }
}

void UITouchEffect::place(Engine::SceneObject& effect, Engine::Vec2 pointer) const {
    Engine::Transform* transform = effect.GetTransform();
    if (cameraThis) {
        transform->SetPosition(cameraThis->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f}));
        // Whatever depth the camera gives, the effect is put back into its parent's plane.
        Engine::Vec3 local = transform->LocalPosition();
        local.z = 0.0f;
        transform->SetLocalPosition(local);
        return;
    }
    // Maps the pointer to coordinates centred on the canvas. On a canvas of 1000 by 2000, a
    // pointer at a quarter of the width and half the height lands at x = 250 - 500 = -250 and y =
    // 1000 - 1000 = 0.
    const float vx = pointer.x / static_cast<float>(Engine::Screen::Width());
    const float vy = pointer.y / static_cast<float>(Engine::Screen::Height());
    transform->SetLocalPosition(
        {rectWidth * vx - rectWidth / 2.0f, rectHeight * vy - rectHeight / 2.0f, 0.0f});
}

void UITouchEffect::OnDestroy() {
    Engine::Destroy(burst.Get());
    Engine::Destroy(trail.Get());
}

}  // namespace Brevant::UI
