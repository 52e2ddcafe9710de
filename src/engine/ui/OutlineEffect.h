#pragma once

#include "engine/ui/MeshEffect.h"

namespace Engine {

// An outline round a graphic: four copies moved diagonally by the distance.
class OutlineEffect : public MeshEffect {
public:
    OutlineEffect() : MeshEffect(Color::Black(), {1.0f, 1.0f}) {}

protected:
    int CopyCount() const override { return 4; }
    Vec2 CopyOffset(int copy) const override {
        return {copy % 2 == 0 ? 1.0f : -1.0f, copy / 2 == 0 ? 1.0f : -1.0f};
    }
};

}  // namespace Engine
