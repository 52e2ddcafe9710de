/*
 * Opens a canvas in front of the others for an effect to be drawn on. Each Open instantiates the
 * template anew, and the caller ends that instance with Dispose, which destroys its whole object.
 */
#include "ui/widgets/UIEffectCanvas.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/objects/CanvasExtension.h"
#include "framework/navigation/MCSceneAssets.h"

namespace Brevant::UI {

Engine::Ref<UIEffectCanvas> UIEffectCanvas::Open(Engine::Camera* renderCamera) {
    const auto part = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(TemplatePath);
    if (!part) {
        return nullptr;
    }
    // The result can be null, if the template fails to load or lacks this component, or can come
    // back without a canvas, so callers must test it.
    auto* effect = part->Instantiate()->GetComponent<UIEffectCanvas>();
    Engine::Canvas* canvas = effect ? effect->GetCanvas() : nullptr;
    if (!canvas) {
        return effect;
    }
    if (renderCamera) {
        canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenCamera);
        canvas->SetWorldCamera(renderCamera);
    } else {
        canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
        canvas->SetWorldCamera(nullptr);
    }
    Extensions::Objects::CanvasExtension::ToFront(*canvas, {});
    return effect;
}

Engine::Canvas* UIEffectCanvas::GetCanvas() {
    if (!myCanvas) {
        myCanvas = GetComponent<Engine::Canvas>();
    }
    return myCanvas.Get();
}

void UIEffectCanvas::Dispose() {
    Engine::Destroy(GetSceneObject());
}

}  // namespace Brevant::UI
