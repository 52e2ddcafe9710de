/*
 * Checks the tweens that move a scene object from one point to another, stepped by hand through
 * Apply or run frame by frame as a coroutine. Apply takes the seconds passed and returns -1 while
 * the move goes on, or the unused time once it has finished. Move sets the local position and
 * MoveWorld the world position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/tween/Move.h"
#include "puzzle/stage/tween/MoveWorld.h"
#include "puzzle/stage/tween/Util.h"

namespace {
namespace MoveTests {

using namespace Brevant::Scenes::Puzzle;
using Engine::Vec3;

class MoveTest : public StageTests::StageFixture {};

// Has no behaviour of its own; RunAsCoroutine needs a component to run on.
class MoveHost : public Engine::Component {};

TEST_F(MoveTest, WaitsThenRunsThenReportsTheTimeLeftOver) {
    auto* target = Engine::SceneObject::Create("chain count");
    int finished = 0;
    const auto move =
        Move::Create(target, 1.0f, Vec3{0, 0, 0}, Vec3{10, 20, 30}, nullptr, 0.5f, [&] { ++finished; });
    std::vector<float> results;
    std::vector<float> xs;
    // Half a second of wait and one of run make 1.5 s. After 0.4 s the move still waits, at 0.8 s
    // it is 0.3 s into its run, at 1.2 s 0.7 s, and at 1.6 s it is over with 0.1 s to spare.
    for (int i = 0; i < 4; ++i) {
        results.push_back(move->Apply(0.4f));
        xs.push_back(target->GetTransform()->LocalPosition().x);
    }
    EXPECT_EQ(results[0], -1.0f);
    EXPECT_EQ(results[1], -1.0f);
    EXPECT_EQ(results[2], -1.0f);
    EXPECT_NEAR(results[3], 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(xs[1], 3.0f) << "0.3 s of the run carried over from the wait";
    EXPECT_FLOAT_EQ(xs[2], 7.0f);
    EXPECT_EQ(target->GetTransform()->LocalPosition(), (Vec3{10, 20, 30}));
    EXPECT_EQ(finished, 1);
}

TEST_F(MoveTest, EasesEachAxisAndAMoveOfNoLengthFinishesAtOnce) {
    auto* target = Engine::SceneObject::Create("popup");
    const auto eased = Move::Create(target, 1.0f, Vec3{0, 10, 0}, Vec3{10, 0, 4}, &Easing::QuadIn);
    eased->Apply(0.5f);
    // Halfway, QuadIn gives 0.25 on each axis: 10 × 0.25 = 2.5, 10 - 2.5 = 7.5 and 4 × 0.25 = 1.
    EXPECT_EQ(target->GetTransform()->LocalPosition(), (Vec3{2.5f, 7.5f, 1.0f}));
    const auto instant = Move::Create(target, 0.0f, Vec3{}, Vec3{1, 1, 1});
    EXPECT_EQ(instant->Apply(0.0f), 0.0f);
    EXPECT_EQ(target->GetTransform()->LocalPosition(), (Vec3{1, 1, 1}));
}

TEST_F(MoveTest, MoveWorldPlacesTheTargetInWorldUnderAMovedParent) {
    auto* parent = Engine::SceneObject::Create("board");
    parent->GetTransform()->SetLocalPosition(Vec3{100, 0, 0});
    auto* child = Engine::SceneObject::Create("effect", parent->GetTransform());
    const auto move = MoveWorld::Create(child, 1.0f, Vec3{0, 0, 0}, Vec3{50, 0, 0});
    // Two seconds overrun the one-second move, and the target stops at the end point. World 50
    // under a parent at 100 is local -50.
    move->Apply(2.0f);
    EXPECT_EQ(child->GetTransform()->Position(), (Vec3{50, 0, 0}));
    EXPECT_EQ(child->GetTransform()->LocalPosition(), (Vec3{-50, 0, 0}));
}

TEST_F(MoveTest, RunAsCoroutineAppliesEachFrameUntilTheMoveFinishes) {
    auto* target = Engine::SceneObject::Create("chain count");
    auto* host = target->AddComponent<MoveHost>();
    int finished = 0;
    const Engine::RoutineHandle run = Util::RunAsCoroutine(
        *host, Move::Create(target, 1.0f, Vec3{}, Vec3{8, 0, 0}, nullptr, 0.0f, [&] { ++finished; }));
    Frames(1, 0.25f);
    EXPECT_TRUE(run.IsRunning());
    // Five frames of 0.25 s make 1.25 s, enough for the one-second move.
    Frames(4, 0.25f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(target->GetTransform()->LocalPosition().x, 8.0f);
}

}  // namespace MoveTests
}  // namespace
