#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class ImageWidget;
class SceneObject;
}  // namespace Engine

namespace Brevant::Scenes::PreGame::Event::Tower {

// The step-clear show: its cover blocks taps, and after a short wait the cleared step's big icon
// appears at the member marker and flies off; at its end the cover goes and the callback runs.
class SceneEventTowerClearAnimView : public Engine::Component {
public:
    enum class AnimType { Clear = 0 };
    static constexpr float WaitSeconds = 0.3f;
    static constexpr float ClearSeconds = 0.6f;

    // Shows `icon` at `at`'s place (none: where the icon stands).
    void Play(const std::shared_ptr<Engine::Sprite>& icon, Engine::SceneObject* at, std::function<void()> onFinished);
    // The end of the show's animation.
    void OnAnimEnd();
    bool IsPlaying() const { return static_cast<bool>(OnFinished); }

    Engine::Ref<Engine::ImageWidget> imageProgressIcon;
    Engine::Ref<Engine::SceneObject> transIcon;
    Engine::Ref<Engine::SceneObject> objCover;
    std::function<void()> OnFinished;

private:
    void playClear(Engine::SceneObject* at);
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
