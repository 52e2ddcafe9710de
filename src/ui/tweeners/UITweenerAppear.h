#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/tweeners/DataHolderAppear.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::UI {

// An object pops up from nothing to its full size with an elastic overshoot. IsTweening holds until the
// finish, and is cleared too when the tweener goes inactive during its wait.
class UITweenerAppear : public Engine::Component {
public:
    void Appear(Engine::SceneObject* scaleTarget, Engine::SceneObject* hidden,
                std::function<void()> onFinish);

    bool IsTweening = false;
    DataHolderAppear data;

protected:
    void OnDisable() override;
};

}  // namespace Brevant::UI
