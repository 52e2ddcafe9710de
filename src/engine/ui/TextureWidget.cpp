/*
 * Draws a texture as one white quad over the widget's area; both setters mark the vertices dirty,
 * because the texture and its coordinates reach the mesh only through BuildMesh.
 */
#include "engine/ui/TextureWidget.h"

#include "engine/render/Texture.h"

namespace Engine {

void TextureWidget::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void TextureWidget::SetUvRect(const Rect& uv) {
    uvRect_ = uv;
    SetVerticesDirty();
}

// The vertices' v counts from the picture's top row.
void TextureWidget::BuildMesh(UiMesh& mesh, const Rect& area) {
    mesh.BeginPart(texture_.get());
    // With the full rectangle (0, 0, 1, 1) the lower left corner gets (0, 1) and the upper right
    // (1, 0).
    mesh.AddQuad(area, {uvRect_.x, 1.0f - uvRect_.y}, {uvRect_.XMax(), 1.0f - uvRect_.YMax()},
                 {255, 255, 255, 255});
}

}  // namespace Engine
