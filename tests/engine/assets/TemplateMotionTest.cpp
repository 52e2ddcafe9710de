/*
 * Tests that animators and particle emitters described in a template's JSON come to life when the
 * template is instantiated from a package. The JSON pieces are joined by motionTemplate, packed
 * with their textures, atlas and material by package, and opened through the fixture's open, which
 * runs frames until the request is done. Two tests instantiate the good template and look at the
 * resulting objects, stepping time by fixed frames where motion matters. The last one spoils a
 * single piece of the same template at a time and expects the package to be refused.
 */
#include "engine/assets/TemplateMotion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/IAnimationEvents.h"
#include "engine/animation/StateAnimator.h"
#include "engine/animation/TrackAnimator.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/PackageBytes.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {
namespace TemplateMotionTests {

using PackageBytes::Bytes;
using PackageBytes::Entry;
using PackageBytes::Kind;
using PackageBytes::Text;

// Names the texture entry "pieces" of the same package, and is itself found by the emitter as
// "glow".
const std::string kMaterial = R"({"shader":"Sprites/Additive","properties":{"_MainTex":{"texture":"pieces"}}})";

// A root whose graph slides its child "Face" and calls "Hit" at 0.5 s, a figure that spins its one part,
// and an emitter that drives the emitter below it.
const std::string kGraph =
    R"({"kind":"StateAnimator","unscaledTime":true,"rewindOnActivation":true,"graph":{"parameters":[{"name":"go","type":"bool"}],)"
    R"("clips":[{"name":"Slide","length":1,"curves":[{"path":"Face","property":"localPosition.x","keys":[[0,0],[1,4]]}],)"
    R"("sprites":[{"path":"Face","keys":[[0,"pieces/0"],[0.5,"pieces/1"]]}],)"
    R"("events":[{"time":0.5,"name":"Hit","int":7}]}],)"
    R"("layers":[{"defaultState":"Wait","states":[{"name":"Wait"},{"name":"Slide","clip":"Slide"}],)"
    R"("transitions":[{"from":"Wait","to":"Slide","conditions":[{"parameter":"go","mode":"if"}]}]}]}})";
// The turn of 360 degrees in one second makes the angle easy to foretell: 90 after a quarter of a
// second. The part takes its sprite from the texture "badge", and the sorting layer set on the
// figure is expected on the part.
const std::string kFigure =
    R"({"kind":"TrackAnimator","animation":"spin","loop":true,"sortingLayer":"Effects","sortingOrder":4,)"
    R"("skeleton":{"parts":[{"name":"body","sprite":"badge","order":1}],)"
    R"("animations":[{"name":"spin","length":1,"loop":true,)"
    R"("curves":[{"path":"body","property":"localEulerAngles.z","keys":[[0,0],[1,360]]}]}]}})";
// The path "Sparks/Trail" starts from the emitter's own object, not from the template's root.
// Sub-emitters are listed but switched off, so a test can tell the list from the switch.
const std::string kEmitter =
    R"({"kind":"ParticleEmitter","material":"glow","sortingOrder":2,)"
    R"("main":{"duration":2,"looping":false,"startLifetime":[0.5,1],"startSpeed":3,"startColor":"#ff0000","maxParticles":8},)"
    R"("emission":{"rateOverTime":0,"bursts":[{"time":0,"count":4}]},"shape":{"shape":"Circle","radius":0.5},)"
    R"("subEmitters":[{"emitter":"Sparks/Trail","trigger":"Birth","count":2}],"subEmittersEnabled":false})";

// A parent is an index into this same list: Skill is 0, Face 1, Figure 2, Burst 3, Sparks 4 and
// Trail 5, so Trail ends up at Burst/Sparks/Trail. An object put in between shifts the numbers
// after it. The emitter is a parameter so that its JSON can be swapped whole.
std::string motionTemplate(const std::string& emitter = kEmitter) {
    return R"({"objects":[{"name":"Skill","components":[)" + kGraph + R"(]},)"
           R"({"name":"Face","parent":0,"components":[{"kind":"SpriteRenderer","sprite":{"texture":"pieces"}}]},)"
           R"({"name":"Figure","parent":0,"components":[)" + kFigure + R"(]},)"
           R"({"name":"Burst","parent":0,"components":[)" + emitter + R"(]},)"
           R"({"name":"Sparks","parent":3},)"
           R"({"name":"Trail","parent":4,"components":[{"kind":"ParticleEmitter","main":{"playOnAwake":false}}]}]})";
}

// Only the template differs between calls, so a refusal comes from its text. The texture and the
// atlas can both be called "pieces" because their kinds differ; "pieces/1" in the graph means the
// atlas's second sprite, "right".
Bytes package(const std::string& objectTemplate) {
    return PackageBytes::Write({{Kind::Texture, "pieces", PackageBytes::Picture(4, 2)},
                                {Kind::Texture, "badge", PackageBytes::Picture(3, 5)},
                                {Kind::Atlas, "pieces", Text(PackageBytes::PiecesAtlas)},
                                {Kind::Material, "glow", Text(kMaterial)},
                                {Kind::Template, "Skill", Text(objectTemplate)}});
}

// Keeps the events its object hears.
class Listener : public Engine::Component, public Engine::IAnimationEvents {
public:
    // Name and number are joined, so one comparison checks both: the graph's event is kept as
    // "Hit:7".
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override {
        heard.push_back(event.name + ":" + std::to_string(event.intParameter));
        return true;
    }
    std::vector<std::string> heard;
};

class TemplateMotionTest : public TestSupport::EngineFixture {
protected:
    // Opens the bytes and returns the package, which the tests expect to be null when it is
    // refused. Pass failed to learn whether the request ended in an error.
    std::shared_ptr<Engine::AssetPackage> open(const Bytes& bytes, bool* failed = nullptr) {
        auto request = Engine::AssetPackage::LoadFromMemoryAsync(bytes);
        // Loading is asynchronous, so waiting and running a frame take turns until the request is
        // done. The limit of 100 turns keeps a request that never finishes from hanging the test.
        for (int frame = 0; frame < 100 && !request->IsDone(); ++frame) {
            Engine::AssetPackage::WaitForOpens(1000);
            Frames(1);
        }
        if (failed) {
            *failed = request->HasError();
        }
        return request->Package();
    }
};

TEST_F(TemplateMotionTest, AGraphIsBoundToTheTreeAndPlaysItsCurvesSpritesAndEvents) {
    auto opened = open(package(motionTemplate()));
    ASSERT_TRUE(opened);
    Engine::SceneObject* skill = opened->LoadAsset<Engine::Template>("Skill")->Instantiate();
    // Added before any frame runs on the new object, so the listener is in place when the event
    // comes.
    auto* listener = skill->AddComponent<Listener>();
    auto* animator = skill->GetComponent<Engine::StateAnimator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->Graph());
    EXPECT_TRUE(animator->RewindOnActivation());
    Engine::Transform* face = skill->GetTransform()->Find("Face");
    // With "go" still unset the graph must stay in its default state; the move to Slide is then
    // due to the parameter alone.
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentState(0).IsName("Wait"));
    animator->SetBool("go", true);
    // 45 frames of 1/60 s are 0.75 s: past the sprite key and the event at 0.5 s, but short of the
    // clip's end at 1 s. On a straight line from 0 to 4 the child would be near x = 3, so the
    // check for more than 2 leaves room for a late start.
    Frames(45, 1.0f / 60.0f);
    EXPECT_TRUE(animator->GetCurrentState(0).IsName("Slide"));
    EXPECT_GT(face->LocalPosition().x, 2.0f) << "the curve reached the child the template made";
    EXPECT_EQ(face->GetSceneObject()->GetComponent<Engine::WorldSprite>()->GetSprite(),
              opened->LoadSprites("pieces")[1])
        << "an atlas sprite named as <atlas>/<index>";
    // The whole list is compared, so an event heard twice would fail as well as one not heard.
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Hit:7"});
}

TEST_F(TemplateMotionTest, AFigureStartsItsAnimationAndAnEmitterFindsItsSubEmitter) {
    auto opened = open(package(motionTemplate()));
    ASSERT_TRUE(opened);
    Engine::SceneObject* skill = opened->LoadAsset<Engine::Template>("Skill")->Instantiate();

    auto* figure = skill->GetTransform()->Find("Figure")->GetSceneObject()->GetComponent<Engine::TrackAnimator>();
    ASSERT_NE(figure, nullptr);
    // No frame has run since Instantiate, so the animation named in the template has to be current
    // from the start.
    ASSERT_NE(figure->GetCurrent(0), nullptr);
    EXPECT_TRUE(figure->GetCurrent(0)->loop);
    Engine::SceneObject* body = figure->Part("body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetComponent<Engine::WorldSprite>()->SortingLayerName(), "Effects");
    // 15 frames of 1/60 s are 0.25 s, a quarter of the turn. One frame turns the part by 6
    // degrees, so the tolerance of 8 forgives being one frame off.
    Frames(15, 1.0f / 60.0f);
    EXPECT_NEAR(body->GetTransform()->LocalEulerAngles().z, 90.0f, 8.0f);

    auto* burst = skill->GetTransform()->Find("Burst")->GetSceneObject()->GetComponent<Engine::ParticleEmitter>();
    // From the root the path needs "Burst/" in front, while the emitter's JSON names the same
    // object as "Sparks/Trail".
    auto* trail = skill->GetTransform()->Find("Burst/Sparks/Trail")->GetSceneObject()->GetComponent<Engine::ParticleEmitter>();
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->Main().duration, 2.0f);
    EXPECT_FALSE(burst->Main().looping);
    EXPECT_FLOAT_EQ(burst->Main().startLifetime.min, 0.5f);
    EXPECT_FLOAT_EQ(burst->Main().startLifetime.max, 1.0f);
    EXPECT_EQ(burst->Main().maxParticles, 8);
    EXPECT_EQ(burst->Shape().shape, Engine::ParticleShapeKind::Circle);
    ASSERT_EQ(burst->Emission().bursts.size(), 1u);
    EXPECT_EQ(burst->SharedMaterial(), opened->LoadAsset<Engine::Material>("glow"));
    EXPECT_EQ(opened->LoadAsset<Engine::Template>("Skill")->SharedMaterials(),
              (Engine::Template::Materials{opened->LoadAsset<Engine::Material>("glow")}))
        << "the particles' material is bound again to the application's shaders with the sprites'";
    ASSERT_EQ(burst->SubEmitters().emitters.size(), 1u);
    // Compares pointers: the reference must lead to the Trail of this very instance, not merely to
    // an emitter like it.
    EXPECT_EQ(burst->SubEmitters().emitters[0].emitter.Get(), trail);
    EXPECT_EQ(burst->SubEmitters().emitters[0].trigger, Engine::SubEmitterTrigger::Birth);
    EXPECT_EQ(burst->SubEmitters().emitters[0].count, 2);
    EXPECT_FALSE(burst->SubEmitters().enabled);
    EXPECT_FALSE(trail->Main().playOnAwake);
}

TEST_F(TemplateMotionTest, AMotionThatDoesNotFitTheTreeOrThePackageIsRefused) {
    // Swaps the first match in a copy, leaving the good text whole. If the pattern is not found,
    // replace throws std::out_of_range, so a case whose pattern no longer fits the JSON cannot
    // pass unnoticed.
    const auto replacing = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string good = motionTemplate();
    // Each case breaks one thing in a template that the other tests open successfully. The atlas
    // has sprites 0 and 1, for example, so "pieces/2" is the first index past its end.
    const struct {
        const char* what;
        std::string objectTemplate;
    } cases[] = {
        {"a clip sprite the package lacks", replacing(good, "\"pieces/1\"", "\"pieces/2\"")},
        {"a clip sprite by a name of nothing", replacing(good, "\"pieces/1\"", "\"stones\"")},
        {"a graph to a state it lacks", replacing(good, "\"to\":\"Slide\"", "\"to\":\"Run\"")},
        {"a figure's part of a missing sprite", replacing(good, "\"sprite\":\"badge\"", "\"sprite\":\"none\"")},
        {"a first animation the figure lacks", replacing(good, "\"animation\":\"spin\"", "\"animation\":\"roll\"")},
        {"a sub-emitter that is not below", replacing(good, "Sparks/Trail", "Trail")},
        {"a sub-emitter object without an emitter", replacing(good, "Sparks/Trail", "Sparks")},
        {"a trigger outside the list", replacing(good, "\"Birth\"", "\"Touch\"")},
        {"a module field outside the list", replacing(good, "\"maxParticles\":8", "\"maxParticles\":8,\"wind\":1")},
        {"a module value out of range", replacing(good, "\"maxParticles\":8", "\"maxParticles\":-1")},
        {"a shape outside the list", replacing(good, "\"Circle\"", "\"Star\"")},
        {"an emitter's material the package lacks", replacing(good, "\"material\":\"glow\"", "\"material\":\"dim\"")},
        {"an animator without a graph", replacing(good, kGraph, R"({"kind":"StateAnimator"})")},
    };
    // Both answers are needed: no package, and an error reported by the request. An open that had
    // only run out of frames, without an error, would fail the second check.
    for (const auto& c : cases) {
        bool failed = false;
        EXPECT_FALSE(open(package(c.objectTemplate), &failed)) << c.what;
        EXPECT_TRUE(failed) << c.what;
    }
}

}  // namespace TemplateMotionTests
}  // namespace
