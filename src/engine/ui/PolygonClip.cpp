#include "engine/ui/PolygonClip.h"

namespace Engine {
namespace {

uint8_t mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t +
                                0.5f);
}

Vertex between(const Vertex& a, const Vertex& b, float t) {
    return {Vec2::Lerp(a.position, b.position, t),
            {mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t), mix(a.color.b, b.color.b, t),
             mix(a.color.a, b.color.a, t)},
            Vec2::Lerp(a.uv, b.uv, t)};
}

float along(Vec2 p, int axis) {
    return axis == 0 ? p.x : p.y;
}

// Keeps the side of the line `axis` = `line` where the coordinate is at least the line's (or at most it).
// A cut point is worked out from the kept corner toward the other one and put exactly on the line, so
// that two edges cut by one line give exactly matching points, and a corner on the line itself is kept
// once, as a corner.
ClipPolygon keepSide(const ClipPolygon& in, int axis, float line, bool keepAbove) {
    ClipPolygon out;
    auto distance = [&](const Vertex& v) {
        return keepAbove ? along(v.position, axis) - line : line - along(v.position, axis);
    };
    for (size_t i = 0; i < in.count; ++i) {
        const Vertex& a = in.vertices[i];
        const Vertex& b = in.vertices[(i + 1) % in.count];
        float da = distance(a);
        float db = distance(b);
        if (da >= 0.0f && out.count < ClipPolygon::kCapacity) {
            out.vertices[out.count++] = a;
        }
        bool crosses = (da > 0.0f && db < 0.0f) || (da < 0.0f && db > 0.0f);
        if (crosses && out.count < ClipPolygon::kCapacity) {
            Vertex cut = da > 0.0f ? between(a, b, da / (da - db)) : between(b, a, db / (db - da));
            (axis == 0 ? cut.position.x : cut.position.y) = line;
            out.vertices[out.count++] = cut;
        }
    }
    return out;
}

}  // namespace

ClipPolygon ClipPolygon::ClippedTo(const Rect& rect) const {
    ClipPolygon p = keepSide(*this, 0, rect.x, true);
    p = keepSide(p, 0, rect.XMax(), false);
    p = keepSide(p, 1, rect.y, true);
    p = keepSide(p, 1, rect.YMax(), false);
    return p.count >= 3 ? p : ClipPolygon{};
}

ClipPolygon ClipPolygon::Mapped(const Affine2D& map) const {
    ClipPolygon out = *this;
    for (size_t i = 0; i < count; ++i) {
        out.vertices[i].position = map.Apply(vertices[i].position);
    }
    return out;
}

}  // namespace Engine
