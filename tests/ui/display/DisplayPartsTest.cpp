/*
 * Checks small display components one by one: a test adds the component to a fresh object, sets
 * its public fields, steps frames with a chosen length and reads the result from the neighbouring
 * widget, sprite or animator. Frames is what moves time, so the expected numbers follow from the
 * frame count times the step. Several components act as they are added or enabled, which makes the
 * order of field writes, AddComponent and SetEnabled part of what is tested. The touch tests at
 * the end share a fixture that injects finger events in place of real input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/animation/KeyframeClip.h"
#include "engine/animation/TrackAnimator.h"
#include "engine/animation/TrackSkeleton.h"
#include "engine/input/Input.h"
#include "engine/loop/Screen.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiMesh.h"
#include "engine/widgets/ToggleWidget.h"
#include "support/EngineFixture.h"
#include "ui/display/FormatedText.h"
#include "ui/display/OrderInLayerOverride.h"
#include "ui/display/Outline8.h"
#include "ui/display/ShowTimeColorAnimtion.h"
#include "ui/display/SkeletonAnimationRestart.h"
#include "ui/display/SortingLayerController.h"
#include "ui/display/TextColorChanger.h"
#include "ui/display/TutorialMarker.h"
#include "ui/display/TwotoneRotation.h"
#include "ui/display/UIRawImageMove.h"
#include "ui/display/UITouchEffect.h"

namespace UITests {
namespace {
namespace DisplayPartsTests {

using Brevant::UI::FormatedText;
using Brevant::UI::OrderInLayerOverride;
using Brevant::UI::Outline8;
using Brevant::UI::ShowTimeColorAnimtion;
using Brevant::UI::SkeletonAnimationRestart;
using Brevant::UI::SortingLayerController;
using Brevant::UI::TextColorChanger;
using Brevant::UI::TutorialMarker;
using Brevant::UI::TwotoneRotation;
using Brevant::UI::UITouchEffect;
using Step = Brevant::App::ClientData::TutorialStep;
using Brevant::UI::UIRawImageMove;

using DisplayPartsTest = TestSupport::EngineFixture;

TEST_F(DisplayPartsTest, AnAnimatedDrawOrderReachesTheRenderersAndTheCanvasOncePerWholeValue) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Animated");
    auto* sprite = object->AddComponent<Engine::WorldSprite>();
    auto* canvas = object->AddComponent<Engine::Canvas>();
    auto* order = object->AddComponent<OrderInLayerOverride>();
    Frames(1);
    std::vector<int> applied;
    for (float value : {2.9f, 2.95f, 3.0f, 3.1f}) {
        order->sortingOrder = value;
        // No value in the run can produce -1, so finding it after the frame proves that the
        // component left the sprite alone.
        sprite->SetSortingOrder(-1);  // marks whether this frame applied anything
        Frames(1);
        if (sprite->SortingOrder() != -1) {
            applied.push_back(sprite->SortingOrder());
            EXPECT_EQ(canvas->SortingOrder(), sprite->SortingOrder());
        }
    }
    EXPECT_EQ(applied, (std::vector<int>{2, 3}));
}

TEST_F(DisplayPartsTest, EnablingTheDrawOrderOverrideStartsFromItsDefault) {
    auto* order = Engine::SceneObject::Create("Animated")->AddComponent<OrderInLayerOverride>();
    order->defaultSortingOrder = 5;
    order->sortingOrder = 9.0f;
    // The component is already enabled when its default is set, so it is switched off and on to
    // run the enabling step again; the 9 set by hand must then give way to 5.
    order->SetEnabled(false);
    order->SetEnabled(true);
    EXPECT_FLOAT_EQ(order->sortingOrder, 5.0f);
}

TEST_F(DisplayPartsTest, AScrollingTextureJumpsBackToZeroPastAThousand) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Scrolling");
    auto* picture = object->AddComponent<Engine::TextureWidget>();
    // The two axes start on different sides of the wrap. At 0.05 s a frame, x moves 30 * 0.05 =
    // 1.5 to 1000.5 and falls back to 0, while y moves 60 * 0.05 = 3 from -2 to 1.
    picture->SetUvRect({999.0f, -2.0f, 1.0f, 1.0f});
    auto* mover = object->AddComponent<UIRawImageMove>();
    mover->moveX = 30.0f;
    mover->moveY = 60.0f;
    Frames(1, 0.05f);
    EXPECT_FLOAT_EQ(picture->UvRect().x, 0.0f) << "999 + 1.5 is past the wrap";
    EXPECT_FLOAT_EQ(picture->UvRect().y, 1.0f);
    EXPECT_FLOAT_EQ(picture->UvRect().width, 1.0f);
    mover->StopAnim();
    // Three frames would add 9 to y if the scroll were still running.
    Frames(3, 0.05f);
    EXPECT_FLOAT_EQ(picture->UvRect().y, 1.0f);
    // StartAnim moves the texture before any frame is stepped, from 1 to 4; the next frame then
    // adds the usual 3 to reach 7.
    mover->StartAnim();
    EXPECT_FLOAT_EQ(picture->UvRect().y, 4.0f) << "a started scroll takes its first step at once";
    Frames(1, 0.05f);
    EXPECT_FLOAT_EQ(picture->UvRect().y, 7.0f);
}

TEST_F(DisplayPartsTest, ATwoSecondLeftSpinTurnsOnceEveryTwoSecondsCounterClockwise) {
    auto* spin = Engine::SceneObject::Create("Spinning")->AddComponent<TwotoneRotation>();
    // Equal bounds leave a single possible duration, which makes the speed predictable: 360 / 2 =
    // 180 degrees a second, positive for Left.
    spin->minTime = spin->maxTime = 2.0f;
    spin->rotationDirection = TwotoneRotation::RotationDirection::Left;
    // A frame of zero length lets the component work out its Axis without turning the object, so
    // the angles below count from 0.
    Frames(1, 0.0f);
    EXPECT_FLOAT_EQ(spin->Axis.z, 180.0f);
    // Five frames of 0.1 s at 180 degrees a second make 90 degrees; the fifteen that follow bring
    // the time to 2 s and the turn to 360.
    Frames(5, 0.1f);
    EXPECT_NEAR(spin->GetTransform()->LocalEulerAngles().z, 90.0f, 0.01f);
    Frames(15, 0.1f);
    const float z = spin->GetTransform()->LocalEulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 0.0f, 0.05f) << "a whole turn after two seconds";
}

TEST_F(DisplayPartsTest, ARightSpinTurnsClockwise) {
    auto* spin = Engine::SceneObject::Create("Spinning")->AddComponent<TwotoneRotation>();
    // Four seconds a turn is 360 / 4 = 90 degrees a second, and Right makes it negative.
    spin->minTime = spin->maxTime = 4.0f;
    spin->rotationDirection = TwotoneRotation::RotationDirection::Right;
    Frames(1, 0.0f);
    EXPECT_FLOAT_EQ(spin->Axis.z, -90.0f);
}

// Copy k of n is placed k/n of the way round an ellipse, starting at the top and going clockwise,
// with the two distances as its radii. With 8 copies, copy 2 is a quarter turn on, so it is
// shifted by the full x distance of 2 and not at all in y.
TEST_F(DisplayPartsTest, AnOutlineOfNCopiesDrawsTheGlyphNTimesRoundACircleUnderItself) {
    auto* outline = Engine::SceneObject::Create("Label")->AddComponent<Outline8>();
    outline->SetDistance({2.0f, 3.0f});
    for (int copies : {0, 8}) {
        outline->copyCount = copies;
        // ModifyMesh adds vertices to the mesh it is given, so each pass starts from a new mesh
        // with one quad of four vertices.
        Engine::UiMesh mesh;
        mesh.BeginPart(nullptr);
        mesh.AddQuad({10.0f, 10.0f, 4.0f, 4.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {255, 255, 255, 255});
        // Copied before the outline runs, because afterwards vertices[0] belongs to the first copy
        // and no longer to the glyph.
        const Engine::Vec2 corner = mesh.vertices[0].position;
        outline->ModifyMesh(mesh);
        ASSERT_EQ(mesh.vertices.size(), 4u * static_cast<size_t>(copies + 1)) << copies;
        // effectVertices counts the vertices that precede the glyph: 0 without copies, 32 of the
        // 36 with eight.
        EXPECT_EQ(mesh.parts[0].effectVertices, 4u * static_cast<size_t>(copies)) << copies;
        EXPECT_EQ(mesh.vertices.back().color.r, 255) << "the glyph itself comes last, in its own colour";
        if (copies == 8) {
            EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, corner.x) << "copy 0 goes straight up";
            EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, corner.y + 3.0f);
            // Each copy takes four vertices, so index 8 is the first corner of copy 2, the same
            // corner as the one saved above.
            EXPECT_NEAR(mesh.vertices[8].position.x, corner.x + 2.0f, 1e-4f) << "copy 2 goes right";
        }
    }
}

TEST_F(DisplayPartsTest, ATutorialMarkerMatchesItsOwnStepAndSubStepOnly) {
    struct Case {
        Step employed;
        int subStep;
        Step step;
        int index;
        bool matches;
    };
    // The first three rows show that step and sub-step must both agree. The last two agree in both
    // and are still refused, since End and None never match, even against themselves.
    for (const Case& c :
         {Case{Step::TeamEdit, 2, Step::TeamEdit, 2, true}, Case{Step::TeamEdit, 2, Step::TeamEdit, 1, false},
          Case{Step::TeamEdit, 2, Step::GameCycle, 2, false}, Case{Step::End, 0, Step::End, 0, false},
          Case{Step::None, 0, Step::None, 0, false}}) {
        TutorialMarker marker;
        marker.employedTutorialStep = c.employed;
        marker.subStep = c.subStep;
        EXPECT_EQ(marker.IsMatch(c.step, c.index), c.matches)
            << static_cast<int>(c.employed) << " " << c.subStep << " / " << static_cast<int>(c.step) << " "
            << c.index;
    }
}

TEST_F(DisplayPartsTest, AFormattedLabelWritesItsValueThroughTheFormat) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Quantity");
    auto* formatted = object->AddComponent<FormatedText>();
    formatted->Label = object->AddComponent<Engine::TextWidget>();
    formatted->SetText("12");
    EXPECT_EQ(formatted->Text(), "12") << "the format is the value alone until set";
    // A new format shows at the next SetText, and every {0} in it is replaced, so "3" comes out
    // twice.
    formatted->format = "x{0} ({0})";
    formatted->SetText("3");
    EXPECT_EQ(formatted->Text(), "x3 (3)");
}

TEST_F(DisplayPartsTest, ASortingControllerPutsItsRendererOnItsLayerAndOrder) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Sorted");
    auto* sprite = object->AddComponent<Engine::WorldSprite>();
    // Starting on another layer makes the effect of AddComponent visible: the sprite can read
    // "Default" only if the controller wrote it on waking.
    sprite->SetSortingLayerName("Effects");
    auto* sorting = object->AddComponent<SortingLayerController>();
    EXPECT_EQ(sprite->SortingLayerName(), "Default") << "applied when it wakes";
    sorting->sortingLayerName = "UI";
    sorting->sortingOrder = 7;
    // Writing the fields is followed by Apply, which passes both to the sprite. The controller was
    // never given that sprite; it finds it on its own object.
    sorting->Apply();
    EXPECT_EQ(sprite->SortingLayerName(), "UI");
    EXPECT_EQ(sprite->SortingOrder(), 7);
}

TEST_F(DisplayPartsTest, AFigureReplaysItsAuthoredAnimationOnceEachTimeItIsEnabled) {
    const auto skeleton = Engine::TrackSkeleton::FromJson(nlohmann::json::parse(R"({
        "parts": [{"name": "body"}],
        "animations": [{"name": "bow", "length": 1,
                        "curves": [{"path": "body", "property": "localPosition.y", "keys": [[0, 0], [1, 1]]}]},
                       {"name": "wave", "length": 1,
                        "curves": [{"path": "body", "property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]}]})"),
                                                          nullptr);
    Engine::SceneObject* object = Engine::SceneObject::Create("Figure");
    auto* figure = object->AddComponent<Engine::TrackAnimator>();
    figure->SetSkeleton(skeleton);
    // The track has to be playing before the restart component is added, because that is when the
    // component takes over "bow" as the name to replay.
    figure->SetAnimation(0, "bow", true);
    auto* restart = object->AddComponent<SkeletonAnimationRestart>();
    EXPECT_EQ(restart->animationName, "bow");
    // A second track gives the restart something to clear, which the last expectation looks for.
    figure->SetAnimation(1, "wave", true);
    // Three seconds take the one-second "bow" past its end, so a replay has to bring the time back
    // to 0 instead of carrying on.
    Frames(30, 0.1f);
    ASSERT_TRUE(figure->IsComplete(0));
    restart->SetEnabled(false);
    restart->SetEnabled(true);
    const Engine::TrackEntry* replay = figure->GetCurrent(0);
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->animation->Name(), "bow");
    // The figure was set to loop, but the replay runs once, so the authored loop flag is not
    // carried over.
    EXPECT_FALSE(replay->loop);
    EXPECT_DOUBLE_EQ(replay->time, 0.0) << "from its start";
    EXPECT_EQ(figure->GetCurrent(1), nullptr) << "every other track is cleared";
}

TEST_F(DisplayPartsTest, AShowtimeLabelGlowsAndGetsItsOwnColoursBack) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Score");
    auto* label = object->AddComponent<Engine::TextWidget>();
    Engine::TextStyle style = label->Style();
    style.color = {0.2f, 0.4f, 0.6f, 1.0f};
    style.outlineColor = {0.1f, 0.1f, 0.1f, 1.0f};
    // Set before the glow first runs, since these are the colours that switching it off has to
    // bring back unchanged.
    label->SetStyle(style);
    auto* glow = object->AddComponent<ShowTimeColorAnimtion>();
    glow->text = label;
    Frames(1);
    glow->ShowTimeColorAnimOn(true);
    // Read straight after switching on, with no frame between, so this is the glow's starting
    // colour: white with the text at alpha 0 and the outline at alpha 30. Color32 compares whole
    // bytes, which avoids rounding differences in the float colours.
    EXPECT_EQ(Engine::Color32::From(label->Style().color), (Engine::Color32{255, 255, 255, 0}));
    EXPECT_EQ(Engine::Color32::From(label->Style().outlineColor), (Engine::Color32{255, 255, 255, 30}));
    glow->ShowTimeColorAnimOn(false);
    EXPECT_EQ(label->Style().color, style.color);
    EXPECT_EQ(label->Style().outlineColor, style.outlineColor);
}

TEST_F(DisplayPartsTest, AToggledTextTakesTheColourOfItsTogglesState) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Option");
    auto* toggle = object->AddComponent<Engine::ToggleWidget>();
    toggle->SetIsOnWithoutNotify(false);
    auto* changer = object->AddComponent<TextColorChanger>();
    changer->text =
        Engine::SceneObject::Create("Caption", object->GetTransform())->AddComponent<Engine::TextWidget>();
    // The toggle's event is joined to ChangeColor here by hand. The first colour does not depend
    // on it: the toggle was set without notifying, and the colour comes from the frame stepped
    // next.
    toggle->ValueChanged.Connect([changer](bool) { changer->ChangeColor(); });
    Frames(1);
    EXPECT_EQ(changer->text->GetColor(), changer->toggleOffColor)
        << "coloured at start by its own object's toggle";
    toggle->SetIsOn(true);
    EXPECT_EQ(changer->text->GetColor(), changer->toggleOnColor);
}

// A touch feedback on a screen of 100 x 200 pixels without a camera, its trail fading one second after a
// release.
class TouchEffectTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Screen and rect have the same size, so one pixel is one unit and a touch maps to a local
        // position by subtracting the centre, (50, 100).
        Engine::Screen::SetSize(100, 200);
        Engine::SceneObject* screen = Engine::SceneObject::Create("Screen");
        Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(screen);
        rect->SetSize(100.0f, 200.0f);
        effect = screen->AddComponent<UITouchEffect>();
        // Two emitters, one on the root and one below it, so that a burst reaching the root alone
        // would show as {1, 0} and not {1, 1}.
        effect->burstTemplate = std::make_shared<Engine::Template>("Burst", [](Engine::SceneObject& root) {
            root.AddComponent<Engine::ParticleEmitter>();
            Engine::SceneObject::Create("Sparks", root.GetTransform())
                ->AddComponent<Engine::ParticleEmitter>();
        });
        // An empty object is enough for the trail, as the tests read just its active flag and its
        // position.
        effect->trailTemplate = std::make_shared<Engine::Template>("Trail", [](Engine::SceneObject&) {});
        effect->transGrid = screen->GetTransform();
        effect->rectCanvas = rect;
        // The component makes its burst and trail objects from the templates during this frame, so
        // templates, grid and canvas rect must be set before it.
        Frames(1);
    }
    void TearDown() override {
        // Lifts finger 1 before the engine is torn down, since a test may end with it still
        // pressed and the injected input is reached through static calls, not through the fixture.
        Engine::Input::InjectTouchCancel(1);
        EngineFixture::TearDown();
    }
    // Returns one total per emitter since it was made, so an unchanged list after a later event
    // means that nothing new was emitted.
    std::vector<uint64_t> emitted() const {
        std::vector<uint64_t> counts;
        for (auto* emitter : effect->Burst()->GetComponentsInChildren<Engine::ParticleEmitter>(true)) {
            counts.push_back(emitter->EmittedCount());
        }
        return counts;
    }

    UITouchEffect* effect = nullptr;
};

TEST_F(TouchEffectTest, APressBurstsOnceFromEverySystemAndTheTrailFollowsTheFinger) {
    ASSERT_TRUE(effect->Burst() && effect->Trail());
    EXPECT_FALSE(effect->Trail()->ActiveSelf());
    Engine::Input::InjectTouchDown(1, 75.0f, 50.0f);
    Frames(1);
    EXPECT_EQ(emitted(), (std::vector<uint64_t>{1, 1}));
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(effect->Trail()->ActiveSelf());
    // The touch at (75, 50) less the centre (50, 100) gives (25, -50).
    const Engine::Vec3 at = effect->Burst()->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 25.0f) << "three quarters across a screen 100 wide";
    EXPECT_FLOAT_EQ(at.y, -50.0f);
    // The move goes to the exact centre of the screen, which puts the trail at the local origin.
    Engine::Input::InjectTouchMove(1, 50.0f, 100.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(effect->Trail()->GetTransform()->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(effect->Trail()->GetTransform()->LocalPosition().y, 0.0f);
    EXPECT_EQ(emitted(), (std::vector<uint64_t>{1, 1})) << "a move bursts nothing";
}

TEST_F(TouchEffectTest, TheTrailOutlivesAReleaseByItsWaitUnlessAPressComesFirst) {
    Engine::Input::InjectTouchDown(1, 10.0f, 10.0f);
    Frames(1);
    Engine::Input::InjectTouchUp(1, 10.0f, 10.0f);
    Frames(1);
    Frames(1);
    // Playing ends within two frames of the release, while the trail object stays active for its
    // wait; the two states have to be read separately.
    EXPECT_FALSE(effect->IsPlaying());
    Frames(5, 0.15f);
    EXPECT_TRUE(effect->Trail()->ActiveSelf()) << "still fading at 0.75 s";
    Engine::Input::InjectTouchDown(1, 20.0f, 20.0f);
    Frames(1);
    Engine::Input::InjectTouchMove(1, 20.0f, 20.0f);
    // These 0.6 s come on top of the earlier 0.75 s, so more than 1.35 s have passed since the
    // first release. Its one-second stop would have hidden the trail by now had the second press
    // not cancelled it.
    Frames(4, 0.15f);
    EXPECT_TRUE(effect->Trail()->ActiveSelf()) << "the new press cancelled the first stop";
    Engine::Input::InjectTouchUp(1, 20.0f, 20.0f);
    Frames(1);
    // Eight frames of 0.15 s are 1.2 s, just beyond the one-second wait that the second release
    // started.
    Frames(8, 0.15f);
    EXPECT_FALSE(effect->Trail()->ActiveSelf());
}

// A cancelled touch skips the fade: the trail is gone after two frames, where a release would keep
// it for a second.
TEST_F(TouchEffectTest, AFingerLostWithoutItsReleaseEndsTheTrailAtOnce) {
    Engine::Input::InjectTouchDown(1, 10.0f, 10.0f);
    Frames(1);
    Engine::Input::InjectTouchCancel(1);
    Frames(1);
    Frames(1);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(effect->Trail()->ActiveSelf());
}

}  // namespace DisplayPartsTests
}  // namespace
}  // namespace UITests
