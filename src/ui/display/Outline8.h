#pragma once

#include "engine/ui/MeshEffect.h"

namespace Brevant::UI {

// An outline drawn with copyCount copies round a circle instead of the toolkit's four diagonal ones
// (an ellipse for unequal distances), copy 0 straight up by the distance; smoother round glyphs.
class Outline8 : public Engine::MeshEffect {
public:
    Outline8() : MeshEffect(Engine::Color::Black(), {1.0f, 1.0f}) {}

    int copyCount = 8;

protected:
    int CopyCount() const override { return copyCount; }
    Engine::Vec2 CopyOffset(int copy) const override;
};

}  // namespace Brevant::UI
