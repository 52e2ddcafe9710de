/*
 * Asks the canvas above a renderer, or else the renderer, whether it draws for a camera.
 */
#include "engine/render/CanvasPlacement.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

bool DrawsWithItsCanvas(const Renderer& renderer, const Camera* camera) {
    const Canvas* canvas = renderer.GetSceneObject()->GetComponentInParent<Canvas>();
    // The qualified name skips any override of DrawsFor.
    return canvas ? canvas->DrawsFor(camera) : renderer.Renderer::DrawsFor(camera);
}

}  // namespace Engine
