#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::App::PreGame {

// The full-screen animation of a completed area with the current team's leader; the tower page plays
// it for a tower area too.
class MissionFieldAreaClearView : public Engine::Component {
public:
    enum class AnimType : std::int32_t { AreaClear = 0, TowerAreaClear = 1 };

    static const char* TriggerName(AnimType type);

    void PlayAnim(std::function<void()> onFinished, AnimType type);
    // The animation's end event.
    void OnAnimEnd();

    Engine::Ref<Engine::StateAnimator> animator;
    Engine::Ref<UI::UIImageRootObject> clearDirectionUnit;
    Engine::Ref<Engine::ImageWidget> imageTitle;
    std::shared_ptr<Engine::Sprite> spriteTitleTutorial;
    std::function<void()> OnFinished;

protected:
    void OnDestroy() override { OnFinished = nullptr; }
};

}  // namespace Brevant::App::PreGame
