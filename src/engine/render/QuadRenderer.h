#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// A flat mesh of one quad, a unit square about the object's origin that its transform's scale sizes,
// drawn with its material's main texture stretched over it; nothing without a texture. Movies play on
// it.
class QuadRenderer : public Renderer {
public:
    void Emit(DrawList& list, const DrawOrder& order) override;
};

}  // namespace Engine
