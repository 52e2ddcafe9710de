/*
 * Takes one spinner on a bare object through a drag-free turn, decay to rest and refused input,
 * each stage starting from the state the last one left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsTestFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Spinner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/LogCapture.h"

namespace PhysicsTests::SpinnerTests {
namespace {

using Engine::Spinner;
using Engine::Vec3;

class SpinnerTest : public PhysicsFixture {};

TEST_F(SpinnerTest, ASpinTurnsTheObjectAboutItsAxisAndDragWearsItDownToRest) {
    Engine::SceneObject* model = Engine::SceneObject::Create("model");
    auto* spinner = model->AddComponent<Spinner>();
    // With no drag the speed holds at 90 degrees a second, so the angle is speed times time.
    spinner->SetAngularDrag(0.0f);
    spinner->SetAngularVelocity({0.0f, 90.0f, 0.0f});
    Frames(1);  // the step list takes the new component on its first frame
    const Engine::Quaternion start = model->GetTransform()->Rotation();
    Steps(60);
    // Taking out the start rotation leaves only the 60 steps, one second in all, which carry +z
    // onto +x.
    Vec3 facing = (model->GetTransform()->Rotation() * start.Inverse()) * Vec3{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(facing.x, 1.0f, 1e-3f) << "a quarter turn about y in a second";
    EXPECT_NEAR(facing.z, 0.0f, 1e-3f);

    spinner->SetAngularDrag(2.0f);
    Steps(1);
    // A step divides the speed by 1 + step * drag: 90 / 1.0333 is about 87.1.
    EXPECT_NEAR(spinner->AngularVelocity().y, 90.0f / (1.0f + kStep * 2.0f), 1e-3f);
    Steps(6000);
    EXPECT_EQ(spinner->AngularVelocity(), Vec3{}) << "it comes to rest";
    EXPECT_FALSE(Engine::PhysicsWorld::HasWorld()) << "no Box2D world is made for it";

    TestSupport::LogCapture log;
    // Each bad value logs one error and leaves the old one standing: zero speed, drag 2.
    spinner->SetAngularVelocity({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
    spinner->SetAngularDrag(-1.0f);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(spinner->AngularVelocity(), Vec3{});
    EXPECT_EQ(spinner->AngularDrag(), 2.0f);
}

}  // namespace
}  // namespace PhysicsTests::SpinnerTests
