#pragma once

#include "engine/ui/MeshEffect.h"

namespace Engine {

// A shadow under a graphic: one copy moved by the distance, down and to the right by default.
class ShadowEffect : public MeshEffect {
public:
    ShadowEffect() : MeshEffect({0.0f, 0.0f, 0.0f, 0.5f}, {1.0f, -1.0f}) {}

protected:
    int CopyCount() const override { return 1; }
    Vec2 CopyOffset(int /*copy*/) const override { return {1.0f, 1.0f}; }
};

}  // namespace Engine
