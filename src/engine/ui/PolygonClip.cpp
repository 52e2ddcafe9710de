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

// One edge of the rectangle: the side where `distance` is not negative is kept.
template <class Distance>
ClipPolygon keepSide(const ClipPolygon& in, Distance distance) {
    ClipPolygon out;
    for (size_t i = 0; i < in.count; ++i) {
        const Vertex& a = in.vertices[i];
        const Vertex& b = in.vertices[(i + 1) % in.count];
        float da = distance(a.position);
        float db = distance(b.position);
        if (da >= 0.0f && out.count < ClipPolygon::kCapacity) {
            out.vertices[out.count++] = a;
        }
        if ((da >= 0.0f) != (db >= 0.0f) && out.count < ClipPolygon::kCapacity) {
            out.vertices[out.count++] = between(a, b, da / (da - db));
        }
    }
    return out;
}

}  // namespace

ClipPolygon ClipPolygon::ClippedTo(const Rect& rect) const {
    ClipPolygon p = keepSide(*this, [&](Vec2 v) { return v.x - rect.x; });
    p = keepSide(p, [&](Vec2 v) { return rect.XMax() - v.x; });
    p = keepSide(p, [&](Vec2 v) { return v.y - rect.y; });
    p = keepSide(p, [&](Vec2 v) { return rect.YMax() - v.y; });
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
