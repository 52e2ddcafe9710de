#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A line through points, drawn as one strip of triangles whose width and colour change evenly along
// its length from the start values to the end values. The points are in world units, or in the
// object's own units when not in world space. The material's main texture, when it has one, is
// stretched over the strip: u runs from 0 at the first point to 1 at the last, v from 0 on the strip's
// left side (seen from the first point) to 1 on its right.
class WorldLine : public Renderer {
public:
    const std::vector<Vec3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Ignored outside the points there are.
    void SetPosition(int index, Vec3 position);

    bool UseWorldSpace() const { return worldSpace_; }
    void SetUseWorldSpace(bool worldSpace) { worldSpace_ = worldSpace; }
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }

    void Emit(DrawList& list, const DrawOrder& order) override;

private:
    Vec2 pointAt(const Affine2D& place, size_t index) const;
    float totalLength(const Affine2D& place) const;

    std::vector<Vec3> positions_;
    bool worldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
};

}  // namespace Engine
