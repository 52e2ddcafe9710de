#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/IGraphicModifier.h"

namespace Engine {

// The base of the outline and the shadow: copies of the graphic's triangles in one colour, moved by
// offsets and drawn behind it. The colour's alpha is multiplied by the graphic's (and its groups').
class MeshEffect : public Component, public IGraphicModifier {
public:
    Color EffectColor() const { return color_; }
    void SetEffectColor(Color color);
    // In the rectangle's units, x right and y up.
    Vec2 Distance() const { return distance_; }
    void SetDistance(Vec2 distance);

    void ModifyMesh(UiMesh& mesh) override;

protected:
    MeshEffect(Color color, Vec2 distance) : color_(color), distance_(distance) {}

    // Where the copies go, as multiples of the distance.
    virtual int CopyCount() const = 0;
    virtual Vec2 CopyOffset(int copy) const = 0;

    void OnEnable() override { graphicChanged(); }
    void OnDisable() override { graphicChanged(); }

private:
    void graphicChanged();

    Color color_;
    Vec2 distance_;
};

}  // namespace Engine
