#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Quaternion;

std::uint32_t bits(float v) {
    return std::bit_cast<std::uint32_t>(v);
}

class TransformTest : public TestSupport::EngineFixture {};

// Anything drawn from the turn (pictures, the angles read back) must not tell the two setters apart, so
// every component is compared bit for bit, signed zeros included.
TEST_F(TransformTest, AZRotationIsTheEulerTurnAboutZToTheBit) {
    auto* turned = Engine::SceneObject::Create("Turned")->GetTransform();
    auto* reference = Engine::SceneObject::Create("Reference")->GetTransform();
    const float angles[] = {0.0f,    -0.0f,   7.0f,     -7.0f,    45.0f,   90.0f,  -90.0f,  179.99f,
                            180.0f,  -180.0f, 359.9f,   360.0f,   720.5f,  -1234.5f, 0.001f, -0.04f * 123.4f,
                            1e-30f,  3e4f,    std::numeric_limits<float>::denorm_min()};
    for (float degrees : angles) {
        reference->SetLocalEulerAngles({0.0f, 0.0f, degrees});
        turned->SetLocalRotation(Quaternion::Euler({30.0f, 10.0f, 5.0f}));
        turned->SetHasChanged(false);
        turned->SetLocalZRotation(degrees);
        const Quaternion a = turned->LocalRotation();
        const Quaternion b = reference->LocalRotation();
        EXPECT_EQ(bits(a.x), bits(b.x)) << degrees;
        EXPECT_EQ(bits(a.y), bits(b.y)) << degrees;
        EXPECT_EQ(bits(a.z), bits(b.z)) << degrees;
        EXPECT_EQ(bits(a.w), bits(b.w)) << degrees;
        EXPECT_TRUE(turned->HasChanged()) << degrees;
    }
}

}  // namespace

namespace {

void expectSameTurn(Quaternion a, Quaternion b, const char* when) {
    EXPECT_NEAR(a.x, b.x, 1e-6f) << when;
    EXPECT_NEAR(a.y, b.y, 1e-6f) << when;
    EXPECT_NEAR(a.z, b.z, 1e-6f) << when;
    EXPECT_NEAR(a.w, b.w, 1e-6f) << when;
}

// The world rotation is kept between reads: every change that moves it must show in the next read, at
// any depth, whether the change is a turn above, a turn of the object itself, a new parent or none.
TEST_F(TransformTest, AKeptWorldRotationFollowsEveryTurnAndParentAbove) {
    auto* top = Engine::SceneObject::Create("Top")->GetTransform();
    auto* middle = Engine::SceneObject::Create("Middle")->GetTransform();
    auto* leaf = Engine::SceneObject::Create("Leaf")->GetTransform();
    auto* other = Engine::SceneObject::Create("Other")->GetTransform();
    middle->SetParent(top, false);
    leaf->SetParent(middle, false);
    top->SetLocalZRotation(30.0f);
    middle->SetLocalZRotation(15.0f);
    other->SetLocalZRotation(-90.0f);
    expectSameTurn(leaf->Rotation(), Quaternion::Euler({0.0f, 0.0f, 45.0f}), "first read");

    top->SetLocalZRotation(60.0f);
    expectSameTurn(leaf->Rotation(), Quaternion::Euler({0.0f, 0.0f, 75.0f}), "the top turned");
    leaf->SetLocalZRotation(5.0f);
    expectSameTurn(leaf->Rotation(), Quaternion::Euler({0.0f, 0.0f, 80.0f}), "the leaf turned");
    middle->SetParent(other, false);
    expectSameTurn(leaf->Rotation(), Quaternion::Euler({0.0f, 0.0f, -70.0f}), "the middle moved under another");
    middle->SetParent(nullptr, false);
    expectSameTurn(leaf->Rotation(), Quaternion::Euler({0.0f, 0.0f, 20.0f}), "the middle became a root");
    leaf->SetRotation(Quaternion::Euler({0.0f, 0.0f, 100.0f}));
    expectSameTurn(leaf->LocalRotation(), Quaternion::Euler({0.0f, 0.0f, 85.0f}), "a world rotation set");
    expectSameTurn(leaf->Rotation(), Quaternion::Euler({0.0f, 0.0f, 100.0f}), "a world rotation read back");
}

}  // namespace
