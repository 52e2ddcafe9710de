/*
 * Builds one textured quad from the object's world matrix and its material's main texture.
 * Rendering asks DrawsFor first and calls Emit only when the answer is yes, so the canvas decides
 * in which view the quad appears.
 */
#include "engine/render/QuadRenderer.h"

#include "engine/render/CanvasPlacement.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {

bool QuadRenderer::DrawsFor(const Camera* camera) const {
    return DrawsWithItsCanvas(*this, camera);
}

void QuadRenderer::Emit(DrawList& list, const DrawOrder& order) {
    const Material* material = DrawMaterial();
    const Texture* texture = material->MainTexture().get();
    if (!texture || texture->Width() == 0 || texture->Height() == 0) {
        return;
    }
    const Affine2D world = WorldMatrix();
    // White vertices let a shader's tint yield exactly the material's colour.
    const Color32 white{255, 255, 255, 255};
    list.Begin(order, texture, material);
    // Texture v grows downward: the quad's top takes v = 0.
    list.AddQuad(
        {world.Apply({-0.5f, -0.5f}), white, {0.0f, 1.0f}}, {world.Apply({0.5f, -0.5f}), white, {1.0f, 1.0f}},
        {world.Apply({0.5f, 0.5f}), white, {1.0f, 0.0f}}, {world.Apply({-0.5f, 0.5f}), white, {0.0f, 0.0f}});
}

}  // namespace Engine
