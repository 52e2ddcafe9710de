/*
 * Implements the rotations, rectangle overlap and 2D affine maps declared in the header. Angles
 * come in and go out in degrees and are turned into radians only around the trigonometric calls.
 * FromTrs joins the two halves, flattening a quaternion rotation into the columns of an Affine2D.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <numbers>

namespace Engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// fmod keeps the sign of its input, so a negative remainder is moved up one turn: -450 gives -90,
// then 270.
float normaliseDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vec3 axis) {
    float length = axis.Magnitude();
    if (length == 0.0f) {
        return Identity();
    }
    float half = degrees * kDegToRad * 0.5f;
    // Dividing by the length lets callers pass an axis that is not of unit length and still get a
    // unit quaternion.
    float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vec3 degrees) {
    Quaternion qx = AngleAxis(degrees.x, {1, 0, 0});
    Quaternion qy = AngleAxis(degrees.y, {0, 1, 0});
    Quaternion qz = AngleAxis(degrees.z, {0, 0, 1});
    // The rightmost factor acts first, which gives the order z, x, y; EulerAngles relies on this
    // order.
    return qy * qx * qz;
}

Vec3 Quaternion::EulerAngles() const {
    // Inverse of Euler() for the z-x-y order.
    float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey = 0.0f;
    float ez = 0.0f;
    // With x near 90 or -90 degrees, y and z turn about the same line and cannot be told apart.
    // The other branch leaves z at 0 and gives y the whole turn: Euler(90, 30, 10) reads back as
    // about (90, 20, 0).
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {normaliseDegrees(ex * kRadToDeg), normaliseDegrees(ey * kRadToDeg),
            normaliseDegrees(ez * kRadToDeg)};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(Quaternion q, Vec3 v) {
    // Most transforms are not turned, and the world placement of a point runs this once per parent.
    if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f) {
        return v;
    }
    Quaternion p{v.x, v.y, v.z, 0.0f};
    // Inverse only negates the vector part, so this is a pure rotation only for a unit q; any
    // other would also scale v by its squared length.
    Quaternion r = q * p * q.Inverse();
    return {r.x, r.y, r.z};
}

Vec2 Vec2::Normalized() const {
    float length = Magnitude();
    return length == 0.0f ? Vec2{} : Vec2{x / length, y / length};
}

Rect Rect::Intersection(const Rect& a, const Rect& b) {
    Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vec2 max{std::min(a.XMax(), b.XMax()), std::min(a.YMax(), b.YMax())};
    // Rectangles that merely share an edge count as apart, in keeping with Contains leaving out
    // the upper and right edges.
    if (max.x <= min.x || max.y <= min.y) {
        return {min.x, min.y, 0.0f, 0.0f};
    }
    return MinMax(min, max);
}

Affine2D Affine2D::Rotation(float degrees) {
    float radians = degrees * kDegToRad;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0.0f, 0.0f};
}

Affine2D Affine2D::FromTrs(Vec3 position, Quaternion rotation, Vec3 scale) {
    // Dropping z from the turned axes is what foreshortens: a 60 degree turn about y halves the x
    // column. Neither scale.z nor position.z affects the result.
    Vec3 xAxis = rotation * Vec3{scale.x, 0.0f, 0.0f};
    Vec3 yAxis = rotation * Vec3{0.0f, scale.y, 0.0f};
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, position.x, position.y};
}

Affine2D Affine2D::Inverse() const {
    float det = Determinant();
    if (det == 0.0f) {
        return Identity();
    }
    float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    // Uses the inverted columns, so those must be filled in first. Doubling with tx = 6 inverts to
    // a = 0.5 and tx = -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D operator*(const Affine2D& o, const Affine2D& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

}  // namespace Engine
