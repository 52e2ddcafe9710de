#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace {
namespace MathTests {

using Engine::Affine2D;
using Engine::Rect;
using Engine::Vec2;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(Affine2DTest, ComposesInnerFirstAndUndoesItself) {
    Affine2D move = Affine2D::Translation({3, -1});
    Affine2D turn = Affine2D::Rotation(90);
    Affine2D stretch = Affine2D::Scale({2, 0.5f});
    // Stretched, then turned a quarter to the left, then moved.
    Affine2D all = move * turn * stretch;
    expectNear(all.Apply({1, 0}), {3, 1});
    expectNear(all.Apply({0, 2}), {2, -1});
    expectNear(all.ApplyVector({1, 0}), {0, 2});
    for (Vec2 p : {Vec2{0, 0}, Vec2{1.5f, -2}, Vec2{-7, 4}}) {
        expectNear(all.Inverse().Apply(all.Apply(p)), p);
        expectNear((all * all.Inverse()).Apply(p), p);
    }
    EXPECT_EQ(Affine2D::Scale({0, 1}).Inverse(), Affine2D::Identity());
}

// A transform's parts as the 2D map of the front view: scale, then rotation about z, then position.
TEST(Affine2DTest, FromTransformPartsMatchesTheTransformsOwnOrder) {
    Engine::Quaternion turn = Engine::Quaternion::Euler({0, 0, 90});
    Affine2D m = Affine2D::FromTrs({1, 2, 5}, turn, {2, 3, 1});
    expectNear(m.Apply({1, 0}), {1, 4});
    expectNear(m.Apply({0, 1}), {-2, 2});
    // Tilted half way out of the plane, a unit along y looks half as long.
    Affine2D tilted = Affine2D::FromTrs({}, Engine::Quaternion::Euler({60, 0, 0}), Engine::Vec3::One());
    expectNear(tilted.Apply({0, 1}), {0, 0.5f});
}

TEST(RectTest, ContainsItsLowerLeftEdgesAndOverlapsOthers) {
    Rect r{1, 2, 4, 3};
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_FALSE(r.Contains({5, 2}));
    EXPECT_FALSE(r.Contains({1, 5}));
    EXPECT_EQ(r.Center(), (Vec2{3, 3.5f}));
    EXPECT_EQ(Rect::Intersection(r, {3, 0, 10, 4}), (Rect{3, 2, 2, 2}));
    Rect none = Rect::Intersection(r, {10, 10, 1, 1});
    EXPECT_EQ(none.width, 0.0f);
    EXPECT_EQ(none.height, 0.0f);
}

}  // namespace MathTests
}  // namespace
