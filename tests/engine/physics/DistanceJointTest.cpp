/*
 * Checks how a distance joint holds two bodies, as a rod of fixed length or as a rope that only
 * limits how far apart they get, and when its Box2D joint exists. Hang builds a static peg with a
 * piece tied below it and keeps pointers to both and to the joint; Apart then measures the result
 * of stepping. Tests that run several cases call Restart before building each one, and Hang must
 * come before Apart, which follows those pointers unchecked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "PhysicsTestFixture.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"

namespace PhysicsTests::JointTests {
namespace {

using Engine::BodyType;
using Engine::DistanceJoint;
using Engine::PhysicsBody;
using Engine::PhysicsWorld;
using Engine::Vec2;

class DistanceJointTest : public PhysicsFixture {
protected:
    // A piece hanging from a fixed peg, tied `start` below it with a joint of `length`.
    void Hang(float start, float length, bool ropeOnly) {
        peg_ = Piece("peg", {0.0f, 500.0f}, 10.0f);
        // A static peg cannot be pulled, so whatever the joint does shows in the piece alone.
        peg_->SetType(BodyType::Static);
        piece_ = Piece("piece", {0.0f, 500.0f - start});
        joint_ = piece_->GetSceneObject()->AddComponent<DistanceJoint>();
        joint_->SetConnectedBody(peg_);
        joint_->SetDistance(length);
        // With this set the length is only an upper limit, and a start shorter than the length
        // leaves the rope slack.
        joint_->SetMaxDistanceOnly(ropeOnly);
    }

    // Measured from centre to centre, as the joint's length is here, and not between the edges of
    // the circles.
    float Apart() const {
        Vec2 d = PositionOf(piece_->GetSceneObject()) - PositionOf(peg_->GetSceneObject());
        return d.Magnitude();
    }

    PhysicsBody* peg_ = nullptr;
    PhysicsBody* piece_ = nullptr;
    DistanceJoint* joint_ = nullptr;
};

TEST_F(DistanceJointTest, ARopeStopsAFallAtItsLengthWhereARodHoldsItsDistance) {
    struct Case {
        bool ropeOnly;
        float heldAt;
    };
    // The rope starts with 100 units of slack and should stop the piece at y = 500 - 200 = 300.
    // The rod starts at its full length and should keep it at y = 400.
    for (Case c : {Case{true, 200.0f}, Case{false, 100.0f}}) {
        SCOPED_TRACE(c.ropeOnly ? "rope" : "rod");
        Restart();
        Hang(100.0f, c.ropeOnly ? 200.0f : 100.0f, c.ropeOnly);
        Steps(120);
        EXPECT_NEAR(Apart(), c.heldAt, 1.0f);
        // The distance alone would also fit a piece swung to one side; the height shows that it
        // hangs straight down.
        EXPECT_NEAR(PositionOf(piece_->GetSceneObject()).y, 500.0f - c.heldAt, 1.0f);
    }
}

TEST_F(DistanceJointTest, ARopeLetsItsPiecesComeTogetherAndTheyCollideOnlyWhenAskedTo) {
    for (bool collide : {true, false}) {
        SCOPED_TRACE(collide ? "colliding" : "passing through");
        Restart();
        PhysicsWorld::SetGravity({0.0f, 0.0f});
        // The centres start 250 apart on a rope of 300, so it is slack from the beginning.
        PhysicsBody* left = Piece("left", {-125.0f, 0.0f});
        PhysicsBody* right = Piece("right", {125.0f, 0.0f});
        auto* rope = left->GetSceneObject()->AddComponent<DistanceJoint>();
        rope->SetConnectedBody(right);
        rope->SetDistance(300.0f);
        rope->SetMaxDistanceOnly(true);
        rope->SetEnableCollision(collide);
        left->SetVelocity({150.0f, 0.0f});
        right->SetVelocity({-150.0f, 0.0f});
        float closest = 1e9f;
        // The pieces close at 300 units/s, or 5 units a step, and would meet centre to centre
        // after about 50 steps. By step 90 pieces that pass through are 200 apart again, so the
        // smallest distance has to be gathered step by step.
        for (int i = 0; i < 90; ++i) {
            Steps(1);
            Vec2 d = PositionOf(right->GetSceneObject()) - PositionOf(left->GetSceneObject());
            closest = std::min(closest, d.Magnitude());
        }
        EXPECT_LT(closest, 250.0f) << "the rope does not hold them apart";
        if (collide) {
            EXPECT_GT(closest, 2.0f * kPieceRadius - 10.0f)
                << "they meet and stop, a step's travel into each other at most";
        } else {
            EXPECT_LT(closest, kPieceRadius);
        }
    }
}

TEST_F(DistanceJointTest, SwitchingTheJointOffAndOnTakesItOutOfBox2dAndMakesItAgain) {
    Hang(200.0f, 200.0f, true);
    Steps(30);
    ASSERT_NE(joint_->Box2DJoint(), nullptr);

    joint_->SetEnabled(false);
    EXPECT_EQ(joint_->Box2DJoint(), nullptr);
    Steps(30);
    // Half a second of free fall adds about 120 units to the 200 it hung at, well over this bound.
    EXPECT_GT(Apart(), 230.0f) << "untied, the piece falls";

    joint_->SetEnabled(true);
    EXPECT_NE(joint_->Box2DJoint(), nullptr);
    Steps(60);
    // The joint is made again while the piece is already beyond its length, so the rope has to
    // draw it in and not merely stop it.
    EXPECT_LT(Apart(), 201.0f) << "tied again, the rope pulls it back";

    // Its body leaving the world takes the joint with it; back in the world, the joint is made again.
    peg_->SetEnabled(false);
    EXPECT_EQ(joint_->Box2DJoint(), nullptr);
    peg_->SetEnabled(true);
    Steps(1);
    EXPECT_NE(joint_->Box2DJoint(), nullptr);

    // A destroyed connected body leaves the joint waiting rather than tied to the world.
    Engine::Destroy(peg_->GetSceneObject());
    Steps(1);
    // Read after the step that follows the destruction, so the fall is measured with the peg
    // already gone. From here on peg_ must not be used.
    const float y = PositionOf(piece_->GetSceneObject()).y;
    Steps(30);
    EXPECT_EQ(joint_->Box2DJoint(), nullptr);
    EXPECT_LT(PositionOf(piece_->GetSceneObject()).y, y - 10.0f);
}

TEST_F(DistanceJointTest, ADistanceOfNothingIsRefused) {
    Hang(100.0f, 200.0f, true);
    for (float bad : {0.0f, -5.0f, std::numeric_limits<float>::infinity()}) {
        // A new capture for each value, so that each must log exactly one error of its own.
        TestSupport::LogCapture log;
        joint_->SetDistance(bad);
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(joint_->Distance(), 200.0f);
    }
    // Refusing a length leaves the existing Box2D joint in place.
    EXPECT_NE(joint_->Box2DJoint(), nullptr);
}

}  // namespace
}  // namespace PhysicsTests::JointTests
