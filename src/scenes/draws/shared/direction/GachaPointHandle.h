#pragma once

#include <functional>
#include <utility>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/draws/shared/direction/IGachaTrigger.h"

namespace Brevant::Scenes::Gacha {

// The point draw's machine has a play button in place of a control: its trigger only keeps the end
// action, and enabling it changes nothing.
class GachaPointHandle : public Engine::Component, public IGachaTrigger {
public:
    std::function<void()> onTriggered;
    Engine::Ref<Engine::StateAnimator> animator;

    void Initialize(std::function<void(float)> /*onMove*/, std::function<void()> onEndTrigger) override {
        onTriggered = std::move(onEndTrigger);
    }
    void EnableTrigger() override {}
    bool IsControllable() const override { return controllable_; }
    void SetControllable(bool controllable) override { controllable_ = controllable; }

private:
    bool controllable_ = false;
};

}  // namespace Brevant::Scenes::Gacha
