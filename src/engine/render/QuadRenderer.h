#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// A flat mesh of one quad, a unit square about the object's origin that its transform's scale sizes,
// drawn with its material's main texture stretched over it; nothing without a texture. Movies play on
// it. Placed under a canvas, as on a page of the screen, it draws where that canvas draws.
class QuadRenderer : public Renderer {
public:
    void Emit(DrawList& list, const DrawOrder& order) override;
    bool DrawsFor(const Camera* camera) const override;
};

}  // namespace Engine
