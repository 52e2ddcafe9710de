/*
 * Checks the component that plays one property of its object between two ends. The fixture sets a
 * local x range of 0 to 2 over half a second, which is 30 frames, so x shows directly how far
 * playing has come. Each test changes one setting, plays, advances frames and reads x, the
 * sprite's colour or the count of finishes.
 */
#include "engine/tween/TweenPlayer.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {
namespace TweenPlayerTests {

using Engine::SceneObject;
using Engine::TweenPlayer;
using Engine::TweenPlayerProperty;
using Engine::Vec3;

class TweenPlayerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object_ = SceneObject::Create("played");
        player_ = object_->AddComponent<TweenPlayer>();
        player_->SetRange(TweenPlayerProperty::LocalPosition, {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
        player_->SetDuration(0.5f);
        player_->Finished.Connect([this] { ++finished_; });
    }
    float x() const { return object_->GetTransform()->LocalPosition().x; }

    SceneObject* object_ = nullptr;
    TweenPlayer* player_ = nullptr;
    int finished_ = 0;
};

TEST_F(TweenPlayerTest, PlaysForwardAndBackOnceFinishingAtEachEnd) {
    player_->PlayForward();
    // 15 of 30 frames is half of the way, so x is 1. The next 16 go one frame past the end, where
    // x must be exactly 2.
    Frames(15);
    EXPECT_NEAR(x(), 1.0f, 1e-4f);
    Frames(16);
    EXPECT_EQ(x(), 2.0f);
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(player_->IsPlaying());
    player_->PlayBack();
    Frames(31);
    EXPECT_EQ(x(), 0.0f);
    EXPECT_EQ(finished_, 2);
}

TEST_F(TweenPlayerTest, ResetGoesBackToTheBeginningAndWaitsTheDelayAgain) {
    player_->SetDelay(0.25f);
    player_->PlayForward();
    Frames(31);
    EXPECT_NEAR(x(), 2.0f * 16.0f / 30.0f, 1e-3f) << "15 frames of delay, then 16 of the 30 of its way";
    // Reset puts the start value back at once, without waiting for a frame, and playing goes on.
    player_->Reset();
    EXPECT_EQ(x(), 0.0f);
    EXPECT_TRUE(player_->IsPlaying());
    Frames(14);
    EXPECT_EQ(x(), 0.0f);
    // 14 + 32 = 46 frames since the reset, one more than the 15 of delay and 30 of movement.
    Frames(32);
    EXPECT_EQ(x(), 2.0f);
    EXPECT_EQ(finished_, 1);
}

TEST_F(TweenPlayerTest, EndsAndTimesThatAreNoNumbersAreRefusedAndTheOldOnesKept) {
    TestSupport::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad end refuses the whole call, so the property stays LocalPosition too.
    player_->SetRange(TweenPlayerProperty::LocalScale, {nan, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f});
    player_->SetDuration(-1.0f);
    player_->SetDelay(nan);
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(player_->Property(), TweenPlayerProperty::LocalPosition);
    EXPECT_EQ(player_->Duration(), 0.5f);
    player_->PlayForward();
    Frames(31);
    EXPECT_EQ(x(), 2.0f);
}

TEST_F(TweenPlayerTest, PingPongTurnsAtTheEndsAndNeverFinishes) {
    player_->SetStyle(Engine::TweenPlayerStyle::PingPong);
    player_->PlayForward();
    // 45 frames are one pass and half of the way back; 30 more make two and a half passes. Both
    // give x = 1.
    Frames(45);
    EXPECT_NEAR(x(), 1.0f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(x(), 1.0f, 1e-3f);
    EXPECT_EQ(finished_, 0);
}

TEST_F(TweenPlayerTest, AColourPlayerTintsItsObjectsColourAlongACurve) {
    auto* sprite = object_->AddComponent<Engine::WorldSprite>();
    player_->SetColors({1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 0.0f});
    // The curve reaches 1 at half time, so the end colour is already there after 15 frames.
    player_->SetCurve(Engine::Curve::Linear({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}));
    player_->PlayForward();
    Frames(15);
    EXPECT_NEAR(sprite->GetColor().b, 1.0f, 1e-4f);
    EXPECT_NEAR(sprite->GetColor().a, 0.0f, 1e-4f);
    player_->SetAlphas(0.0f, 1.0f);
    player_->Reset();
    EXPECT_EQ(sprite->GetColor().a, 0.0f);
    EXPECT_NEAR(sprite->GetColor().b, 1.0f, 1e-4f) << "an alpha player keeps the other channels";
}

}  // namespace TweenPlayerTests
}  // namespace
