/*
 * Checks that a clip read from JSON moves, colours and switches the children its paths name, and
 * that a clip it cannot use is refused by name. The fixture builds the tree root, Body, Face to
 * match the paths in clipJson and supplies sprites through lookup(). Playing goes through a
 * one-state StateAnimator on the root, which binds the clip to the tree when the graph is set. The
 * fault test spoils the same JSON by position, so the order of its curves matters.
 */
#include "engine/animation/KeyframeClip.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "JsonFaults.h"
#include "engine/animation/StateAnimator.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {
namespace KeyframeClipTests {

using Engine::KeyframeClip;
using Engine::SceneObject;
using nlohmann::json;

// A one-second clip over a child "Body/Face": it slides, fades, turns its picture, switches its
// active flag off halfway, and sets its material's values.
json clipJson() {
    // The keys run in straight lines from 0 to 1 s, so a value can be read off from the share of
    // time passed. "Missing" names no child on purpose, to bring out the warning.
    return json::parse(R"({"name": "show", "length": 1,
        "curves": [{"path": "Body/Face", "property": "localPosition.x", "keys": [[0, 0], [1, 2]]},
                   {"path": "Body/Face", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]},
                   {"path": "Body/Face", "property": "color.a", "keys": [[0, 1], [1, 0]]},
                   {"path": "Body/Face", "property": "material.float._Bright", "keys": [[0, 0], [1, 4]]},
                   {"path": "Body/Face", "property": "material.int._FaceId", "keys": [[0, 0], [1, 10]]},
                   {"path": "Body", "property": "active", "keys": [[0, 1], [0.5, 1], [0.6, 0]]},
                   {"path": "Missing", "property": "localScale.x", "keys": [[0, 1]]}],
        "sprites": [{"path": "Body/Face", "keys": [[0, "face_0"], [0.5, "face_1"]]}]})");
}

class KeyframeClipTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Both sprites show the same texture and differ only as objects, which is enough because
        // the test compares pointers.
        auto texture = std::make_shared<Engine::Texture>(4, 4);
        for (const char* name : {"face_0", "face_1"}) {
            sprites_[name] = Engine::Sprite::Whole(texture);
        }
        root_ = SceneObject::Create("root");
        body_ = SceneObject::Create("Body", root_->GetTransform());
        face_ = SceneObject::Create("Face", body_->GetTransform())->AddComponent<Engine::WorldSprite>();
    }
    // The function returned holds this, so it must not outlive the fixture. An unknown name gives
    // null, which reading the clip turns into an error, as the face_9 fault shows.
    KeyframeClip::SpriteLookup lookup() {
        return [this](std::string_view name) -> std::shared_ptr<Engine::Sprite> {
            auto found = sprites_.find(std::string(name));
            return found == sprites_.end() ? nullptr : found->second;
        };
    }

    std::map<std::string, std::shared_ptr<Engine::Sprite>> sprites_;
    SceneObject* root_ = nullptr;
    SceneObject* body_ = nullptr;
    Engine::WorldSprite* face_ = nullptr;
};

TEST_F(KeyframeClipTest, AClipAnimatesThePropertiesOfAChildFoundByPath) {
    // The capture has to exist before SetGraph, because the warning about the unbound path comes
    // there, before any frame has run.
    TestSupport::LogCapture log;
    std::shared_ptr<const KeyframeClip> clip = KeyframeClip::FromJson(clipJson(), lookup());
    Engine::AnimatorLayer layer;
    layer.states = {{"Show", clip, 1.0f}};
    auto* animator = root_->AddComponent<Engine::StateAnimator>();
    animator->SetGraph(std::make_shared<const Engine::AnimationGraph>(
        std::vector<Engine::AnimatorParameter>{}, std::vector<Engine::AnimatorLayer>{layer}));
    EXPECT_EQ(log.Count("\"Missing\" names no child"), 1u);
    Engine::Transform* face = face_->GetTransform();
    // Fifteen frames are 0.25 s, a quarter of each curve: x 0.5, angle 22.5, alpha 1 - 0.25 and
    // brightness 1.
    Frames(15);
    EXPECT_NEAR(face->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(face->LocalEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_NEAR(face_->GetColor().a, 0.75f, 1e-4f);
    EXPECT_EQ(face_->GetSprite(), sprites_["face_0"]);
    Engine::Material* material = face_->GetMaterial();
    EXPECT_NEAR(material->GetFloat("_Bright"), 1.0f, 1e-4f);
    // A quarter of 10 is 2.5, and the whole number set is 3, so the value is rounded and not cut
    // off.
    EXPECT_EQ(material->GetInt("_FaceId"), 3);
    EXPECT_TRUE(body_->ActiveSelf());
    // Now at 0.5 s, exactly on the second sprite's key, which already counts; the active curve is
    // still at 1 there.
    Frames(15);
    EXPECT_EQ(face_->GetSprite(), sprites_["face_1"]);
    EXPECT_TRUE(body_->ActiveSelf());
    // Frame 40 is about 0.67 s, past the key at 0.6 that switches Body off.
    Frames(10);
    EXPECT_FALSE(body_->ActiveSelf());
    // Frame 70 lies beyond the clip's one second, so the last keys must hold.
    Frames(30);
    EXPECT_EQ(face->LocalPosition().x, 2.0f) << "a clip that does not loop holds its end";
    EXPECT_EQ(material->GetInt("_FaceId"), 10);
    EXPECT_EQ(log.Count("names no child"), 1u) << "an unbound part is warned of once";
}

TEST_F(KeyframeClipTest, WhatAClipCannotUseIsAnErrorNamingTheClipAndThePart) {
    // A bad property or sprite is named itself; a malformed key has no name of its own, so the
    // error names the clip, "show".
    const AnimationTestSupport::JsonFault faults[] = {
        {"/sprites/0/keys/1/1", "face_9", "face_9"},
        {"/curves/0/property", "position.x", "position.x"},
        {"/curves/3/property", "material.float.", "material.float."},
        {"/length", -1, "length"},
        {"/curves/0/keys/1", json::parse("[1]"), "show"},
        {"/sprites/0/keys/0", json::parse("[0, 3]"), "show"},
    };
    AnimationTestSupport::ExpectEachFaultRefused(
        clipJson(), faults, [this](const json& clip) { KeyframeClip::FromJson(clip, lookup()); });
    KeyframeClip clip("short", 1.0f, false);
    Engine::AnimationEvent late;
    late.name = "Late";
    late.time = 2.0f;
    // The event at 2 s lies past the clip's 1 s. It is refused before it is stored, so the list
    // stays empty.
    EXPECT_THROW(clip.AddEvent(late), std::invalid_argument);
    EXPECT_TRUE(clip.Events().empty());
    // A looping clip needs a length above zero, as there would be no span to wrap time into.
    EXPECT_THROW(KeyframeClip("loop", 0.0f, true), std::invalid_argument);
}

// Events count as well as keys: the curves end at 1 s, so the event at 1.5 s sets the length.
TEST_F(KeyframeClipTest, AClipGivenNoLengthLastsToItsLatestKey) {
    json clip = clipJson();
    clip.erase("length");
    clip["events"] = json::parse(R"([{"time": 1.5, "name": "End"}])");
    EXPECT_EQ(KeyframeClip::FromJson(clip, lookup())->Length(), 1.5f);
}

}  // namespace KeyframeClipTests
}  // namespace
