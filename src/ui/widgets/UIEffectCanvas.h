#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {

// A canvas made on demand in front of every other one, the busy sign included, for effects that fly
// over the whole screen.
class UIEffectCanvas : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Common/UIEffectCanvas";

    // A new effect canvas from its template: an overlay without a camera, else in front of that camera.
    // None when the template is not loaded.
    static Engine::Ref<UIEffectCanvas> Open(Engine::Camera* renderCamera);

    Engine::Canvas* GetCanvas();
    void Dispose();

private:
    Engine::Ref<Engine::Canvas> myCanvas;
};

}  // namespace Brevant::UI
