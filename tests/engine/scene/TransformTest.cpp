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
