/*
 * Runs tweens of position, rotation, scale, colour and plain values through a simulated frame loop
 * and checks where they stand after a known number of frames. A frame is a sixtieth of a second
 * and most options come from one linear helper, so progress is simply frames divided by duration
 * times 60. Exact comparisons are kept for finished or untouched values, while halfway points get
 * a tolerance. Completions are counted in one fixture field, which shows whether a tween finished,
 * was replaced or was stopped.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {
namespace TweensTests {

using Engine::Color;
using Engine::Ease;
using Engine::SceneObject;
using Engine::TweenOptions;
using Engine::Tweens;
using Engine::Vec3;

// With a linear ease the expected value at a frame can be worked out by proportion. The other
// options keep their defaults.
TweenOptions linear(float seconds) {
    TweenOptions options;
    options.time = seconds;
    options.ease = Ease::Linear;
    return options;
}

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweensTest : public TestSupport::EngineFixture {
protected:
    SceneObject* object_ = nullptr;
    int completions_ = 0;

    void SetUp() override {
        EngineFixture::SetUp();
        object_ = SceneObject::Create("tweened");
    }

    // Every tween started with these options adds to the same counter, so a test that uses it for
    // several tweens checks their sum. The callback holds the fixture's pointer.
    TweenOptions counted(float seconds) {
        TweenOptions options = linear(seconds);
        options.onComplete = [this] { ++completions_; };
        return options;
    }

    Vec3 position() const { return object_->GetTransform()->Position(); }
};

TEST_F(TweensTest, AMoveRunsAlongItsEaseAndEndsExactlyOnItsTargetWithOneCompletion) {
    Engine::Tween tween = Tweens::MoveTo(object_, {10.0f, -4.0f, 2.0f}, counted(1.0f));
    Frames(30);
    expectNear(position(), {5.0f, -2.0f, 1.0f});
    EXPECT_TRUE(tween.IsPlaying());
    Frames(30);
    // The end must equal the target exactly, not merely come near it. The 30 frames after it show
    // that completion is not reported twice.
    EXPECT_EQ(position(), (Vec3{10.0f, -4.0f, 2.0f}));
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(Tweens::Count(object_), 0);
    Frames(30);
    EXPECT_EQ(completions_, 1);
}

// However the object stops being there, its tween stops where it was and never completes.
TEST_F(TweensTest, ATweenEndsWithoutCompletingWhenItsObjectGoesInactiveOrIsDestroyed) {
    struct Case {
        const char* name;
        // Receives both objects because some cases act on the child and others on its parent.
        std::function<void(SceneObject* object, SceneObject* parent)> leave;
    };
    const Case cases[] = {
        {"made inactive", [](SceneObject* o, SceneObject*) { o->SetActive(false); }},
        {"its parent made inactive", [](SceneObject*, SceneObject* p) { p->SetActive(false); }},
        {"inactive and back in one frame",
         [](SceneObject* o, SceneObject*) {
             // The object is active again before the next frame, so a check of its state once a
             // frame would miss this; the tween must end all the same.
             o->SetActive(false);
             o->SetActive(true);
         }},
        {"moved under an inactive parent",
         [](SceneObject* o, SceneObject*) {
             SceneObject* hidden = SceneObject::Create("hidden");
             hidden->SetActive(false);
             // The test compares local positions afterwards, so the change of parent must leave
             // the local position where the tween had brought it.
             o->GetTransform()->SetParent(hidden->GetTransform(), false);
         }},
        {"destroyed", [](SceneObject* o, SceneObject*) { Engine::Destroy(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = SceneObject::Create("parent");
        SceneObject* child = SceneObject::Create("child", parent->GetTransform());
        // Turns false once the child is destroyed. The raw pointer cannot tell, so later uses of
        // the child are guarded by this reference.
        Engine::Ref<SceneObject> alive(child);
        int completed = 0;
        TweenOptions options = linear(1.0f);
        options.onComplete = [&completed] { ++completed; };
        Engine::Tween tween = Tweens::MoveTo(child, {60.0f, 0.0f, 0.0f}, options);
        Frames(10);
        const Vec3 reached = child->GetTransform()->LocalPosition();
        c.leave(child, parent);
        Frames(1);
        EXPECT_FALSE(tween.IsPlaying());
        // Brings the objects back to show that a tween that has ended does not resume. 80 frames
        // are more than the 50 it had left, so a surviving tween would have moved the child and
        // completed.
        parent->SetActive(true);
        if (alive) {
            child->SetActive(true);
        }
        Frames(80);
        EXPECT_EQ(completed, 0);
        if (alive) {
            EXPECT_EQ(child->GetTransform()->LocalPosition(), reached);
        }
        Engine::Destroy(parent);
        Frames(1);
    }
}

TEST_F(TweensTest, ARealTimeTweenRunsAtTimeScaleZeroWhileAScaledOneWaits) {
    SceneObject* scaled = SceneObject::Create("scaled");
    Engine::Time::SetTimeScale(0.0f);
    TweenOptions real = counted(1.0f);
    real.ignoreTimeScale = true;
    Tweens::MoveTo(object_, {3.0f, 0.0f, 0.0f}, real);
    Tweens::MoveTo(scaled, {3.0f, 0.0f, 0.0f}, linear(1.0f));
    Frames(60);
    EXPECT_EQ(position(), (Vec3{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(completions_, 1);
    // At time scale zero the scaled tween makes no progress but is not ended either: its object
    // still counts one tween.
    EXPECT_EQ(scaled->GetTransform()->Position(), (Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Tweens::Count(scaled), 1);
}

TEST_F(TweensTest, ADelayedTweenStartsFromWhereItsObjectIsWhenTheDelayEnds) {
    int starts = 0;
    TweenOptions options = linear(0.5f);
    options.delay = 0.5f;
    options.onStart = [&starts] { ++starts; };
    Tweens::MoveTo(object_, {4.0f, 0.0f, 0.0f}, options);
    Frames(20);
    // Moves the object during the delay. If the start were read when the tween was created, it
    // would run from 0 instead of 2.
    object_->GetTransform()->SetPosition({2.0f, 0.0f, 0.0f});
    // Brings the total to 29 frames, one short of the 30 of the delay, so the start callback has
    // not run and the position is untouched.
    Frames(9);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(position(), (Vec3{2.0f, 0.0f, 0.0f}));
    Frames(16);
    EXPECT_EQ(starts, 1);
    // At frame 45 the tween is about 15 of its 30 frames in, halfway from 2 to 4. The tolerance of
    // 0.05 is less than one frame's step of 2 / 30; starting from 0 would give about 2.
    expectNear(position(), {3.0f, 0.0f, 0.0f}, 0.05f);
    Frames(20);
    EXPECT_EQ(position(), (Vec3{4.0f, 0.0f, 0.0f}));
}

TEST_F(TweensTest, FromByAndTimesFindTheirEndsAsTheirNamesSay) {
    Engine::Transform* t = object_->GetTransform();
    t->SetPosition({1.0f, 1.0f, 0.0f});
    t->SetLocalScale({2.0f, 2.0f, 1.0f});
    // The given position is the start, and the place where the object stood, (1, 1, 0), becomes
    // the end.
    Tweens::MoveFrom(object_, {-5.0f, 1.0f, 0.0f}, linear(0.5f));
    EXPECT_EQ(position(), (Vec3{-5.0f, 1.0f, 0.0f})) << "a From tween jumps at once";
    // Scaling by an amount multiplies each axis: 2 * 3 = 6, 2 * 0.5 = 1 and 1 * 1 = 1. Moving by
    // an amount adds instead, so (1, 2, 3) becomes (2, 3, 4).
    Tweens::ScaleBy(object_, {3.0f, 0.5f, 1.0f}, linear(0.5f));
    SceneObject* other = SceneObject::Create("other");
    other->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
    Tweens::MoveBy(other, {1.0f, 1.0f, 1.0f}, linear(0.5f));
    Frames(31);
    EXPECT_EQ(position(), (Vec3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(t->LocalScale(), (Vec3{6.0f, 1.0f, 1.0f}));
    EXPECT_EQ(other->GetTransform()->Position(), (Vec3{2.0f, 3.0f, 4.0f}));
}

TEST_F(TweensTest, ARotationToATargetTakesTheShorterWayRound) {
    object_->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    TweenOptions options = linear(1.0f);
    options.isLocal = true;
    // From 350 to 10 the short way is 20 degrees up through 360, which puts the halfway point at
    // 0. Plain interpolation of the numbers would pass through 180.
    Tweens::RotateTo(object_, {0.0f, 0.0f, 10.0f}, options);
    Frames(30);
    EXPECT_NEAR(object_->GetTransform()->LocalEulerAngles().z, 0.0f, 0.01f);
    Frames(30);
    EXPECT_NEAR(object_->GetTransform()->LocalEulerAngles().z, 10.0f, 0.01f);
}

TEST_F(TweensTest, ColourTweensReachTheChildrensColoursUnlessAskedNotTo) {
    auto* own = object_->AddComponent<Engine::WorldSprite>();
    auto* child = SceneObject::Create("child", object_->GetTransform())->AddComponent<Engine::WorldSprite>();
    child->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    // Only alpha is changed, on the object and on its child, so the white and the blue both
    // survive the fade.
    Tweens::FadeTo(object_, 0.0f, linear(0.5f));
    Frames(31);
    EXPECT_EQ(own->GetColor(), (Color{1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(child->GetColor(), (Color{0.0f, 0.0f, 1.0f, 0.0f}))
        << "a fade keeps each colour's own channels";

    TweenOptions ownOnly = linear(0.5f);
    // With children left out, the child keeps the blue and the zero alpha from the fade before.
    ownOnly.includeChildren = false;
    Tweens::ColorTo(object_, {1.0f, 0.0f, 0.0f, 1.0f}, ownOnly);
    Frames(31);
    EXPECT_EQ(own->GetColor(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(child->GetColor(), (Color{0.0f, 0.0f, 1.0f, 0.0f}));
}

TEST_F(TweensTest, AFadeReachesAUiGraphicAsItDoesASprite) {
    auto* image = SceneObject::Create("image", object_->GetTransform())->AddComponent<Engine::ImageWidget>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // Started on the parent, which has no graphic of its own here, the fade must find the image
    // widget on the child.
    Tweens::FadeTo(object_, 0.25f, linear(0.5f));
    Frames(31);
    EXPECT_EQ(image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(TweensTest, APunchSwingsAboutWhereTheObjectIsAndSettlesBackExactly) {
    object_->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    Tweens::PunchScale(object_, {1.5f, 1.5f, 0.0f}, counted(0.6f));
    float widest = 1.0f;
    float narrowest = 1.0f;
    // Frames are run one by one because the extremes lie between the ends; running all 36 at once
    // would show just the final scale.
    for (int frame = 0; frame < 36; ++frame) {
        Frames(1);
        widest = std::max(widest, object_->GetTransform()->LocalScale().x);
        narrowest = std::min(narrowest, object_->GetTransform()->LocalScale().x);
    }
    // The punch adds up to 1.5 to a scale of 1, so passing 2 shows a strong first swing, and
    // falling below 1 shows that it swings to the other side as well.
    EXPECT_GT(widest, 2.0f);
    EXPECT_LT(narrowest, 1.0f);
    EXPECT_EQ(object_->GetTransform()->LocalScale(), (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(completions_, 1);
}

TEST_F(TweensTest, APingPongTurnsBackAtEachEndAndCompletesEachPass) {
    TweenOptions options = counted(0.5f);
    options.loop = Engine::TweenLoop::PingPong;
    Engine::Tween tween = Tweens::MoveTo(object_, {1.0f, 0.0f, 0.0f}, options);
    Frames(30);
    EXPECT_EQ(position(), (Vec3{1.0f, 0.0f, 0.0f}));
    Frames(15);
    expectNear(position(), {0.5f, 0.0f, 0.0f});
    Frames(15);
    expectNear(position(), {0.0f, 0.0f, 0.0f});
    // Completion is reported at the end of each pass, at frames 30 and 60, so with a loop it does
    // not mean that the tween is over.
    EXPECT_EQ(completions_, 2);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweensTest, ANewTweenOfTheSamePropertyTakesOverWhileOthersRunOn) {
    Engine::Tween first = Tweens::MoveTo(object_, {10.0f, 0.0f, 0.0f}, counted(1.0f));
    Engine::Tween scale = Tweens::ScaleTo(object_, {2.0f, 2.0f, 2.0f}, linear(1.0f));
    Frames(10);
    Tweens::MoveTo(object_, {0.0f, 5.0f, 0.0f}, linear(0.5f));
    // The earlier move ends as soon as the new one is started, before any frame runs. It was the
    // only one with a counter, so the zero below shows that being replaced is not completing.
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(scale.IsPlaying());
    Frames(31);
    EXPECT_EQ(position(), (Vec3{0.0f, 5.0f, 0.0f}));
    EXPECT_EQ(completions_, 0);
}

TEST_F(TweensTest, StartsOnObjectsThatAreNotThereOrWithValuesThatAreNoNumbersAreRefused) {
    TestSupport::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SceneObject* inactive = SceneObject::Create("inactive");
    inactive->SetActive(false);
    TweenOptions badTime = linear(nan);
    TweenOptions badDelay = linear(1.0f);
    badDelay.delay = -1.0f;
    EXPECT_FALSE(Tweens::MoveTo(object_, {nan, 0.0f, 0.0f}));
    EXPECT_FALSE(Tweens::MoveTo(object_, {1.0f, 0.0f, 0.0f}, badTime));
    EXPECT_FALSE(Tweens::MoveTo(object_, {1.0f, 0.0f, 0.0f}, badDelay));
    // One bad coordinate in any point refuses the whole path, even when the first point is good.
    EXPECT_FALSE(Tweens::MoveAlong(object_, {{1.0f, 0.0f, 0.0f}, {0.0f, nan, 0.0f}}));
    EXPECT_FALSE(Tweens::MoveTo(inactive, {1.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(Tweens::MoveTo(nullptr, {1.0f, 0.0f, 0.0f}));
    // Each refused start logs one error. Four of them concern the fixture's object, named
    // "tweened"; the other two are for the inactive object and the null one.
    EXPECT_EQ(log.Errors().size(), 6u);
    EXPECT_EQ(log.Count("tweened"), 4u) << "the error names the object";
    EXPECT_EQ(Tweens::Count(object_), 0);
    Frames(5);
    EXPECT_EQ(position(), (Vec3{0.0f, 0.0f, 0.0f}));
}

TEST_F(TweensTest, StoppingAnObjectEndsItsTweensAndOptionallyItsChildrensWithoutCompletion) {
    SceneObject* child = SceneObject::Create("child", object_->GetTransform());
    Tweens::MoveTo(object_, {1.0f, 0.0f, 0.0f}, counted(1.0f));
    Tweens::ScaleTo(child, {2.0f, 2.0f, 2.0f}, counted(1.0f));
    Frames(5);
    Tweens::Stop(object_);
    EXPECT_EQ(Tweens::Count(object_), 0);
    EXPECT_EQ(Tweens::Count(child), 1);
    // The object has no tweens left by now, yet stopping it with its children must still reach the
    // child's.
    Tweens::Stop(object_, true);
    EXPECT_EQ(Tweens::Count(child), 0);
    Frames(70);
    EXPECT_EQ(completions_, 0);
}

TEST_F(TweensTest, ACompletionMayChainNewTweensAndTheyAllRun) {
    std::vector<SceneObject*> others;
    for (int i = 0; i < 40; ++i) {
        others.push_back(SceneObject::Create("other"));
    }
    TweenOptions out = linear(0.25f);
    out.onComplete = [this, &others] {
        // Starts a tween of the very property whose completion is running, so finishing the old
        // one must not remove the new one.
        Tweens::ScaleTo(object_, {1.0f, 1.0f, 1.0f}, counted(0.25f));
        // Enough new tweens to move the pool's records while this one's completion runs.
        for (SceneObject* other : others) {
            Tweens::MoveTo(other, {1.0f, 0.0f, 0.0f}, linear(0.25f));
        }
    };
    Tweens::ScaleTo(object_, {2.0f, 2.0f, 2.0f}, out);
    Frames(15);
    // 0.25 seconds is 15 frames, so the completion has just run. The chained tween has not yet
    // moved the scale away from its end value.
    EXPECT_EQ(object_->GetTransform()->LocalScale(), (Vec3{2.0f, 2.0f, 2.0f}));
    Frames(16);
    EXPECT_EQ(object_->GetTransform()->LocalScale(), (Vec3{1.0f, 1.0f, 1.0f}));
    // Just the chained tween uses the counter, so it completed exactly once.
    EXPECT_EQ(completions_, 1);
    for (SceneObject* other : others) {
        EXPECT_EQ(other->GetTransform()->Position(), (Vec3{1.0f, 0.0f, 0.0f}));
    }
}

TEST_F(TweensTest, APathPassesThroughItsPointsAtAnEvenPace) {
    // The path starts from the object's own position, which is not in the list. Both legs, from
    // (0, 0, 0) to (1, 1, 0) and on to (2, 0, 0), have length √2, so half of the time ends at the
    // middle point.
    Tweens::MoveAlong(object_, {{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, linear(1.0f));
    Frames(30);
    expectNear(position(), {1.0f, 1.0f, 0.0f}, 1e-3f);
    Frames(30);
    EXPECT_EQ(position(), (Vec3{2.0f, 0.0f, 0.0f}));
}

TEST_F(TweensTest, ValueTweensHandEachStepsValueToTheirSetters) {
    std::vector<float> floats;
    Vec3 vector;
    Color colour;
    // Three value tweens run on one object at the same time. They do not replace each other as two
    // moves would.
    Tweens::Value(
        object_, 0.0f, 1.0f, [&floats](float v) { floats.push_back(v); }, linear(0.1f));
    Tweens::Value(
        object_, Vec3{}, Vec3{1.0f, 2.0f, 3.0f}, [&vector](Vec3 v) { vector = v; }, linear(0.1f));
    Tweens::Value(
        object_, Color::Black(), Color::White(), [&colour](Color c) { colour = c; }, linear(0.1f));
    Frames(7);
    // 0.1 seconds is six frames, so the seventh sends nothing. The third value, at index 2, is 3 /
    // 6 = 0.5.
    ASSERT_EQ(floats.size(), 6u);
    EXPECT_NEAR(floats[2], 0.5f, 1e-4f);
    EXPECT_EQ(floats.back(), 1.0f);
    EXPECT_EQ(vector, (Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(colour, Color::White());
}

}  // namespace TweensTests
}  // namespace
