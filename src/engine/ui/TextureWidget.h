#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

// A part of a texture stretched over the rectangle, with no sprite: a picture made at run time, a
// movie's frame. The part is a rectangle of texture coordinates from the picture's lower left corner
// (0, 0) to its upper right (1, 1); one beyond them repeats nothing and clamps to the edge.
class TextureWidget : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv);

protected:
    void BuildMesh(UiMesh& mesh, const Rect& area) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
