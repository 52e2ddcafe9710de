#pragma once

#include <cmath>

namespace Engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // The zero vector stays zero.
    Vec2 Normalized() const;
    // Turned a quarter to the left.
    Vec2 Perpendicular() const { return {-y, x}; }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

// Rotation as a unit quaternion. Euler angles are in degrees and apply about z, then x, then y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static Quaternion Identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vec3 axis);
    static Quaternion Euler(Vec3 degrees);
    Vec3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vec3 operator*(Quaternion q, Vec3 v);
};

// An axis-aligned rectangle: its lower left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {XMax(), YMax()}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 Size() const { return {width, height}; }
    // The lower and left edges are inside, the upper and right ones are not.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    // The overlap, empty (zero size) when there is none.
    static Rect Intersection(const Rect& a, const Rect& b);
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). The columns (a, b) and (c, d) are where the
// unit axes go; composing `outer * inner` applies inner first.
struct Affine2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Affine2D Identity() { return {}; }
    static Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotation(float degrees);
    // Scale first, then rotation, then translation; the rotation is the quaternion seen from the front
    // (looking down the z axis), so a tilt out of the plane foreshortens.
    static Affine2D FromTrs(Vec3 position, Quaternion rotation, Vec3 scale);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Without the translation: for directions and sizes.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // A map that cannot be undone (determinant zero) gives the identity.
    Affine2D Inverse() const;
    friend Affine2D operator*(const Affine2D& outer, const Affine2D& inner);
    friend bool operator==(const Affine2D&, const Affine2D&) = default;
};

}  // namespace Engine
