#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextureWidget.h"

namespace Brevant::UI {

// Scrolls the texture of the picture on its object by moveX, moveY texture units a second. An offset
// that runs past ±1000 starts again from 0, so that it never loses precision.
class UIRawImageMove : public Engine::Component {
public:
    static constexpr float Wrap = 1000.0f;

    void StartAnim();
    void StopAnim();

    float moveX = 0.0f;
    float moveY = 0.0f;

protected:
    void OnStart() override;

private:
    static Engine::Routine scroll(Engine::Ref<UIRawImageMove> mover);
    static float wrapped(float value);

    Engine::Ref<Engine::TextureWidget> picture;
    Engine::RoutineHandle running;
};

}  // namespace Brevant::UI
