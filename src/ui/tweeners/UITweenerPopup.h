#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/tweeners/DataHolderPopup.h"

namespace Engine {
class OpacityGroup;
class SceneObject;
}  // namespace Engine

namespace Brevant::UI {

// A panel rises 300 units into place while it fades in, and sinks while it fades out. The hidden part is
// switched off during the motion, and back on at the end of an opening. Its waits run on game time on
// this component.
class UITweenerPopup : public Engine::Component {
public:
    void Open(Engine::OpacityGroup* group, Engine::SceneObject* hidden);
    void Close(Engine::OpacityGroup* group, Engine::SceneObject* hidden, std::function<void()> onFinish);

    DataHolderPopup data;
    Engine::Ref<Engine::OpacityGroup> fadeTarget;

private:
    void closeMotion(Engine::OpacityGroup* group);
    void fadeBetween(float from, float to, float seconds);
};

}  // namespace Brevant::UI
