#include "engine/render/WorldLine.h"

#include <algorithm>

namespace Engine {
namespace {

// A bend sharper than this widens the strip no further, so that a spike stays near its points.
constexpr float kSharpestBend = 0.25f;

}  // namespace

void WorldLine::SetPosition(int index, Vec3 position) {
    if (index >= 0 && static_cast<size_t>(index) < positions_.size()) {
        positions_[static_cast<size_t>(index)] = position;
    }
}

Vec2 WorldLine::pointAt(const Affine2D& place, size_t index) const {
    return place.Apply({positions_[index].x, positions_[index].y});
}

float WorldLine::totalLength(const Affine2D& place) const {
    float length = 0.0f;
    for (size_t i = 1; i < positions_.size(); ++i) {
        length += (pointAt(place, i) - pointAt(place, i - 1)).Magnitude();
    }
    return length;
}

// Each point gets two vertices across the line, along the mean of the directions of the segments that
// meet there, so that the strip bends without gaps; at a bend they move out so that both segments keep
// their width, up to a limit for sharp bends.
void WorldLine::Emit(DrawList& list, const DrawOrder& order) {
    size_t count = positions_.size();
    if (count < 2) {
        return;
    }
    Affine2D place = worldSpace_ ? Affine2D::Identity() : WorldMatrix();
    float total = totalLength(place);
    const Material* material = DrawMaterial();
    list.Begin(order, material->MainTexture().get(), material);
    float travelled = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        Vec2 p = pointAt(place, i);
        Vec2 in = i > 0 ? (p - pointAt(place, i - 1)).Normalized() : Vec2{};
        Vec2 out = i + 1 < count ? (pointAt(place, i + 1) - p).Normalized() : Vec2{};
        if (i > 0) {
            travelled += (p - pointAt(place, i - 1)).Magnitude();
        }
        Vec2 direction = (in + out).Normalized();
        if (direction == Vec2{}) {
            direction = out == Vec2{} ? in : out;
        }
        float t = total > 0.0f ? travelled / total : 0.0f;
        float halfWidth = (startWidth_ + (endWidth_ - startWidth_) * t) * 0.5f;
        Vec2 segment = out == Vec2{} ? in : out;
        float keep = std::max(Vec2::Dot(direction, segment), kSharpestBend);
        Vec2 across = direction.Perpendicular() * (halfWidth / keep);
        Color32 color = Color32::From(Color::Lerp(startColor_, endColor_, t));
        int left = list.AddVertex({p + across, color, {t, 0.0f}});
        list.AddVertex({p - across, color, {t, 1.0f}});
        if (i > 0) {
            list.AddTriangle(left - 2, left - 1, left + 1);
            list.AddTriangle(left - 2, left + 1, left);
        }
    }
}

}  // namespace Engine
