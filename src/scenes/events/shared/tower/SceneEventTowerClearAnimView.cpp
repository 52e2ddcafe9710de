/*
 * Shows a clear animation in two steps, a wait and then the icon growing, and reports back at the
 * end. The wait tween's completion starts the growth, and the growth's completion hides the cover
 * and icon and runs the callback. When a tween call gives nothing back, the next step is called
 * directly, so the chain still reaches its end.
 */
#include "scenes/events/shared/tower/SceneEventTowerClearAnimView.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImageWidget.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

void SceneEventTowerClearAnimView::Play(const std::shared_ptr<Engine::Sprite>& icon, Engine::SceneObject* at,
                                        std::function<void()> onFinished) {
    OnFinished = std::move(onFinished);
    if (imageProgressIcon && icon) {
        imageProgressIcon->SetSprite(icon);
    }
    if (objCover) {
        objCover->SetActive(true);
    }
    Engine::TweenOptions wait;
    wait.time = WaitSeconds;
    // The tween finishes later, so both objects are held as Ref and checked before use, not kept
    // as raw pointers.
    wait.onComplete = [self = Engine::Ref<SceneEventTowerClearAnimView>(this), at = Engine::Ref<Engine::SceneObject>(at)] {
        if (self) {
            self->playClear(at.Get());
        }
    };
    if (!Engine::Tweens::Value(GetSceneObject(), 0.0f, 1.0f, [](float) {}, std::move(wait))) {
        playClear(at);
    }
}

// The icon starts at the marker, grows in and fades as it rises.
void SceneEventTowerClearAnimView::playClear(Engine::SceneObject* at) {
    if (!transIcon) {
        OnAnimEnd();
        return;
    }
    transIcon->SetActive(true);
    if (at) {
        transIcon->GetTransform()->SetPosition(at->GetTransform()->Position());
    }
    // Starts at a fifth of full size, since the tween below scales to 1.
    transIcon->GetTransform()->SetLocalScale({0.2f, 0.2f, 1.0f});
    Engine::TweenOptions grow;
    grow.time = ClearSeconds;
    grow.ease = Engine::Ease::OutBack;
    grow.onComplete = [self = Engine::Ref<SceneEventTowerClearAnimView>(this)] {
        if (self) {
            self->OnAnimEnd();
        }
    };
    if (!Engine::Tweens::ScaleTo(transIcon.Get(), {1.0f, 1.0f, 1.0f}, std::move(grow))) {
        OnAnimEnd();
    }
}

void SceneEventTowerClearAnimView::OnAnimEnd() {
    if (objCover) {
        objCover->SetActive(false);
    }
    if (transIcon) {
        transIcon->SetActive(false);
    }
    // The callback is taken out and cleared before it runs, so one that calls Play again can store
    // a new callback without losing it.
    auto finished = std::move(OnFinished);
    OnFinished = nullptr;
    Extensions::ActionExtension::SafeCall(finished);
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
