/*
 * Builds a small figure from JSON and checks how a TrackAnimator poses it, fires events and draws
 * its parts. The fixture turns the JSON into a skeleton, hands it to an animator and records the
 * animator's signals, which the tests compare with the pose after a known number of frames. The
 * expected numbers take a frame as a sixtieth of a second, so 30 frames are half of "swing". Other
 * tests cover refused JSON and the material overrides that outlive a change of skeleton.
 */
#include "engine/animation/TrackAnimator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "JsonFaults.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {
namespace TrackAnimatorTests {

using Engine::SceneObject;
using Engine::TrackAnimator;
using Engine::TrackSkeleton;
using nlohmann::json;

// A body with an arm: "swing" turns the arm a quarter over a second, changes its picture halfway and
// strikes there; "bob" lifts the body over half a second; "reach" turns the arm the other way.
json figureJson() {
    // Keys are pairs of time and value. "reach" states no length, so it ends at its last key, one
    // second in. "swing" and "reach" drive the same property of the arm, which is what lets a test
    // see which track wins.
    return json::parse(R"({
        "parts": [{"name": "body", "sprite": "body", "order": 1},
                  {"name": "arm", "parent": "body", "sprite": "arm_0", "x": 0.5, "rotation": 10, "order": 2}],
        "animations": [
            {"name": "swing", "length": 1,
             "curves": [{"path": "arm", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]}],
             "sprites": [{"path": "arm", "keys": [[0, "arm_0"], [0.5, "arm_1"]]}],
             "events": [{"time": 0.5, "name": "hit", "int": 3}]},
            {"name": "bob", "length": 0.5,
             "curves": [{"path": "body", "property": "localPosition.y", "keys": [[0, 0], [0.5, 1]]}],
             "events": [{"time": 0.1, "name": "step"}]},
            {"name": "reach",
             "curves": [{"path": "arm", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 270]]}]}]})");
}

class TrackAnimatorTest : public TestSupport::EngineFixture {
protected:
    // The order matters: the sprites must be in the map before FromJson asks the lookup for them,
    // and the signals are connected before a test starts an animation, so that no event goes
    // unrecorded.
    void SetUp() override {
        EngineFixture::SetUp();
        auto texture = std::make_shared<Engine::Texture>(4, 4);
        for (const char* name : {"body", "arm_0", "arm_1"}) {
            sprites_[name] = Engine::Sprite::Whole(texture);
        }
        animator_ = SceneObject::Create("figure")->AddComponent<TrackAnimator>();
        animator_->SetSkeleton(TrackSkeleton::FromJson(figureJson(), lookup()));
        // An event becomes one string of track, name and integer: "hit" with 3 on track 0 is
        // recorded as "0hit3". An event that states no integer reads as 0, as in "0step0".
        animator_->EventFired.Connect([this](int track, const Engine::AnimationEvent& e) {
            events_.push_back(std::to_string(track) + e.name + std::to_string(e.intParameter));
        });
        animator_->Completed.Connect([this](int track) { completions_.push_back(track); });
    }
    // An unknown name gives a null sprite, which is how the faulty "arm_9" comes to be refused.
    // The function returned holds the fixture's pointer, so it must not be used after the fixture
    // is gone.
    Engine::KeyframeClip::SpriteLookup lookup() {
        return [this](std::string_view name) -> std::shared_ptr<Engine::Sprite> {
            auto found = sprites_.find(std::string(name));
            return found == sprites_.end() ? nullptr : found->second;
        };
    }
    float armTurn() const { return animator_->Part("arm")->GetTransform()->LocalEulerAngles().z; }
    Engine::WorldSprite* armSprite() const {
        return animator_->Part("arm")->GetComponent<Engine::WorldSprite>();
    }

    std::map<std::string, std::shared_ptr<Engine::Sprite>> sprites_;
    TrackAnimator* animator_ = nullptr;
    std::vector<std::string> events_;
    std::vector<int> completions_;
};

TEST_F(TrackAnimatorTest, TheFigureIsBuiltFromItsPartsInTheirSetupPose) {
    SceneObject* arm = animator_->Part("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->GetTransform()->Parent(), animator_->Part("body")->GetTransform());
    EXPECT_EQ(arm->GetTransform()->LocalPosition().x, 0.5f);
    EXPECT_NEAR(armTurn(), 10.0f, 1e-4f);
    EXPECT_EQ(armSprite()->GetSprite(), sprites_["arm_0"]);
    // The base is added to a part's own order: 100 plus the arm's 2 gives 102, so parts keep their
    // order among themselves.
    animator_->SetSorting("Default", 100);
    EXPECT_EQ(armSprite()->SortingOrder(), 102);
}

TEST_F(TrackAnimatorTest, AnAnimationPlayedOnceFiresItsEventsCompletesAndHoldsItsLastPose) {
    ASSERT_TRUE(animator_->SetAnimation(0, "swing", false));
    // Half a second in, the arm is at 45 of its 90 degrees, and the picture key and the event at
    // exactly 0.5 must both have taken effect.
    Frames(30);
    EXPECT_NEAR(armTurn(), 45.0f, 0.01f);
    EXPECT_EQ(armSprite()->GetSprite(), sprites_["arm_1"]);
    EXPECT_EQ(events_, std::vector<std::string>{"0hit3"});
    EXPECT_FALSE(animator_->IsComplete(0));
    Frames(30);
    EXPECT_TRUE(animator_->IsComplete(0));
    // Half a second past the end the pose is held, and neither the event nor the completion comes
    // a second time.
    Frames(30);
    EXPECT_NEAR(armTurn(), 90.0f, 0.01f);
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_EQ(completions_, std::vector<int>{0});
}

TEST_F(TrackAnimatorTest, TracksLoopOnTheirOwnAndALaterTrackOverridesAnEarlierOne) {
    animator_->SetAnimation(0, "bob", true);
    animator_->SetAnimation(1, "swing", true);
    animator_->SetAnimation(2, "reach", false);
    // 75 frames are 1.25 seconds. "bob" loops every 0.5, so its step fires at 0.1, 0.6 and 1.1, it
    // completes at 0.5 and 1.0, and it stands 0.25 into its third loop, where the body is at 0.5.
    Frames(75);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "0step0"), 3) << "once a loop";
    EXPECT_EQ(std::count(completions_.begin(), completions_.end(), 0), 2);
    EXPECT_NEAR(animator_->Part("body")->GetTransform()->LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(armTurn(), 270.0f, 0.01f) << "the third track's end, not the second's turn";
    animator_->ClearTrack(2);
    EXPECT_EQ(animator_->GetCurrent(2), nullptr);
    // The pose changes when the next frame applies the remaining tracks. "swing" is then about
    // 0.27 seconds into its second loop, some 24 degrees, well under 90.
    Frames(1);
    EXPECT_LT(armTurn(), 90.0f) << "the second track shows again";
    animator_->ClearTracks();
    // With no track left nothing writes to the arm, so it stays where the last frame put it and
    // does not return to its setup pose.
    const float held = armTurn();
    Frames(10);
    EXPECT_EQ(armTurn(), held);
}

TEST_F(TrackAnimatorTest, AnUnknownAnimationIsAnErrorAndTheTrackStaysAsItWas) {
    TestSupport::LogCapture log;
    animator_->SetAnimation(0, "bob", true);
    EXPECT_FALSE(animator_->SetAnimation(0, "fly", true));
    EXPECT_EQ(log.Count("fly"), 1u);
    ASSERT_NE(animator_->GetCurrent(0), nullptr);
    EXPECT_EQ(animator_->GetCurrent(0)->animation->Name(), "bob");
}

TEST_F(TrackAnimatorTest, AFigureThatCannotBeReadIsAnErrorNamingWhatIsWrong) {
    // Each row names a place in the figure, the value put there and the text expected in the
    // refusal. Part 1 is the arm, so naming it "body" makes a duplicate. Keys that are no list are
    // reported by their animation, "bob".
    const AnimationTestSupport::JsonFault faults[] = {
        {"/animations/0/curves/0/path", "leg", "leg"},
        {"/animations/0/sprites/0/path", "tail", "tail"},
        {"/parts/1/parent", "head", "head"},
        {"/parts/1/sprite", "arm_9", "arm_9"},
        {"/parts/1/name", "body", "body"},
        {"/animations/1/curves/0/keys", "up", "bob"},
    };
    AnimationTestSupport::ExpectEachFaultRefused(
        figureJson(), faults, [this](const json& figure) { TrackSkeleton::FromJson(figure, lookup()); });
}

TEST_F(TrackAnimatorTest, AMaterialOverrideReachesEveryPartAndANewFigureReplacesTheParts) {
    auto glow = std::make_shared<Engine::Material>("additive");
    animator_->SetMaterialOverride(glow);
    EXPECT_EQ(armSprite()->SharedMaterial(), glow);
    EXPECT_EQ(animator_->Part("body")->GetComponent<Engine::WorldSprite>()->SharedMaterial(), glow);
    SceneObject* oldArm = animator_->Part("arm");
    Engine::Ref<SceneObject> oldArmRef(oldArm);
    animator_->SetSkeleton(TrackSkeleton::FromJson(figureJson(), lookup()));
    EXPECT_NE(animator_->Part("arm"), oldArm);
    EXPECT_EQ(armSprite()->SharedMaterial(), glow) << "the override stays for the new parts";
    animator_->SetMaterialOverride(nullptr);
    EXPECT_EQ(armSprite()->SharedMaterial(), Engine::Material::Default());
    // The replaced parts are checked for after a frame has passed. The reference then reads as
    // empty, and the figure has one direct child, the new body, since the arm hangs below the
    // body.
    Frames(1);
    EXPECT_FALSE(oldArmRef);
    EXPECT_EQ(animator_->GetSceneObject()->GetTransform()->ChildCount(), 1);
}

TEST_F(TrackAnimatorTest, APartsOwnMaterialDrawsOverTheFiguresAndStaysForANewFigure) {
    auto glow = std::make_shared<Engine::Material>("additive");
    // Both materials use the same shader, so the comparisons below tell them apart by object and
    // not by look.
    auto tinted = std::make_shared<Engine::Material>("additive");
    auto bodySprite = [this] { return animator_->Part("body")->GetComponent<Engine::WorldSprite>(); };
    // The part's override is set before the figure's, which shows that the later call for the
    // whole figure does not replace it.
    animator_->SetMaterialOverride("arm", tinted);
    animator_->SetMaterialOverride(glow);
    EXPECT_EQ(armSprite()->SharedMaterial(), tinted);
    EXPECT_EQ(bodySprite()->SharedMaterial(), glow);
    animator_->SetSkeleton(TrackSkeleton::FromJson(figureJson(), lookup()));
    EXPECT_EQ(armSprite()->SharedMaterial(), tinted) << "kept by the part's name";
    animator_->SetMaterialOverride("arm", nullptr);
    EXPECT_EQ(armSprite()->SharedMaterial(), glow) << "back to the figure's";
    animator_->SetMaterialOverride("tail", tinted);  // no such part: nothing drawn with it
    EXPECT_EQ(bodySprite()->SharedMaterial(), glow);
    EXPECT_EQ(armSprite()->SharedMaterial(), glow);
}

}  // namespace TrackAnimatorTests
}  // namespace
