/*
 * Drives the skill preview as a user would: it is opened with music, a starting point and a skill
 * template, tapped on its button and run frame by frame. The template made here has an animator
 * whose clip raises animPlayFlag, a controller on the same object, and a child figure with a
 * skeleton. The fixture opens the preview before each test. One test watches a whole tap through
 * the active, enabled and sound states; the other calls the controller's flag methods directly,
 * without tapping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "devtools/SkillAnimationPreview.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/KeyframeClip.h"
#include "engine/animation/StateAnimator.h"
#include "engine/animation/TrackAnimator.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SoundClip.h"
#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "puzzle/view/skeletal/GameCoreController.h"
#include "puzzle/view/skeletal/SkillAnimController.h"
#include "support/EngineFixture.h"
#include "support/SineWav.h"

namespace {
namespace SkillAnimationPreviewTests {

using Brevant::Scenes::Puzzle::SkeletalComponent::GameCoreController;
using Brevant::Scenes::Puzzle::SkeletalComponent::SkillAnimController;
using Brevant::Support::SkillAnimationPreview;

// Builds the sound from generated samples, so no asset file is needed.
std::shared_ptr<Engine::SoundClip> sine(const char* name, double seconds) {
    return Engine::SoundClip::FromBytes(name, TestSupport::SineWav(seconds));
}

// A skill object whose one clip asks for its pattern at 0.1 s and, with neither extra pattern, so ends.
std::shared_ptr<const Engine::Template> skillTemplate(std::shared_ptr<Engine::SoundClip> voice) {
    // The lambda runs when the template is instantiated, not here. It captures voice by value, so
    // the template shares ownership of the clip and the test can later compare the pointer.
    return std::make_shared<const Engine::Template>("skill", [voice](Engine::SceneObject& root) {
        auto clip = std::make_shared<Engine::KeyframeClip>("skill", 0.5f, false);
        Engine::AnimationEvent pattern;
        // This is the name of the controller's own animPlayFlag, which the last test calls by
        // hand.
        pattern.name = "animPlayFlag";
        pattern.time = 0.1f;
        clip->AddEvent(pattern);
        Engine::AnimatorLayer layer;
        layer.states = {{"Skill", clip}};
        auto* animator = root.AddComponent<Engine::StateAnimator>();
        // Both bools have to be declared, since an animator leaves alone a parameter its graph
        // lacks; the last test reads Pattern2 back.
        animator->SetGraph(std::make_shared<Engine::AnimationGraph>(
            std::vector<Engine::AnimatorParameter>{{"Pattern1", Engine::AnimatorParameterKind::Bool},
                                                   {"Pattern2", Engine::AnimatorParameterKind::Bool}},
            std::vector<Engine::AnimatorLayer>{layer}));
        auto* controller = root.AddComponent<SkillAnimController>();
        // Animator and voice are wired by hand, but the figure is not: the controller has to find
        // that child itself, which the last test checks.
        controller->_animator = animator;
        controller->voiceSE = voice;
        auto still = std::make_shared<Engine::KeyframeClip>("animation", 0.3f, false);
        Engine::SceneObject::Create("figure", root.GetTransform())
            ->AddComponent<Engine::TrackAnimator>()
            ->SetSkeleton(std::make_shared<Engine::TrackSkeleton>(
                std::vector<Engine::TrackPart>{},
                std::vector<std::shared_ptr<const Engine::KeyframeClip>>{still}));
    });
}

class SkillAnimationPreviewTest : public TestSupport::EngineFixture {
protected:
    // The screen gets its size before Open so that the button is laid out for it, and a few frames
    // run before anything is looked up. The music lasts 3 s, so its starting point of 1 s lies
    // well inside it.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(1000, 2000);
        voice = sine("voice", 1.0);
        SkillAnimationPreview::Open({sine("music", 3.0), 1.0f, skillTemplate(voice)});
        Frames(3);
        preview = Engine::SceneObject::FindComponentOfType<GameCoreController>();
    }

    // Taps the middle of the button, halfway between the opposite corners 0 and 2. Press and
    // release go in separate frames, so that each is seen in a frame of its own. A failed ASSERT
    // leaves only this helper, not the test that called it.
    static void TapButton() {
        Engine::SceneObject* button = Engine::SceneObject::Find(SkillAnimationPreview::ButtonName);
        ASSERT_NE(button, nullptr);
        const auto corners = Engine::LayoutRect::Ensure(button)->WorldCorners();
        const Engine::Vec2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Engine::Input::InjectTouchDown(1, at.x, at.y);
        Frames(1);
        Engine::Input::InjectTouchUp(1, at.x, at.y);
        Frames(1);
    }

    std::shared_ptr<Engine::SoundClip> voice;
    GameCoreController* preview = nullptr;
};

TEST_F(SkillAnimationPreviewTest, ATapPlaysTheSkillWithItsVoiceUntilItsEndFlag) {
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->SoundBGM()->IsPlaying());
    // At least 1.0 rather than exactly, because the music has been playing since the fixture's
    // frames.
    EXPECT_GE(preview->SoundBGM()->Time(), 1.0) << "the music starts at its set point";
    ASSERT_NE(preview->SkillObject(), nullptr);
    EXPECT_FALSE(preview->SkillObject()->ActiveSelf()) << "idle until the button";
    // The second argument lets Find return an object that is inactive, as this one is.
    EXPECT_FALSE(Engine::SceneObject::Find("TestSkillAnimation", true)->ActiveSelf());
    EXPECT_FALSE(preview->Enabled());

    TapButton();
    EXPECT_TRUE(preview->SkillObject()->ActiveSelf());
    EXPECT_TRUE(preview->Enabled());
    EXPECT_EQ(preview->SoundSE()->Clip(), voice);
    EXPECT_TRUE(preview->SoundSE()->IsPlaying());

    // The clip's event at 0.1 s falls on about the sixth frame, while its end at 0.5 s would take
    // thirty. Eight frames therefore show that the event ended the skill, not the clip running
    // out.
    Frames(8);
    EXPECT_FALSE(preview->SkillObject()->ActiveSelf()) << "no extra pattern: ended at the first ask";
    EXPECT_FALSE(preview->Enabled());
    // The flag is down again after the end, so the next start does not meet an old one.
    EXPECT_FALSE(preview->SkillController()->endFlag);
}

TEST_F(SkillAnimationPreviewTest, TheFirstResetRestartsNoTrackAndLaterOnesRestartTrackOne) {
    SkillAnimController* controller = preview->SkillController();
    ASSERT_NE(controller, nullptr);
    Engine::TrackAnimator* figure = controller->spineObject.Get();
    ASSERT_NE(figure, nullptr) << "found by setting";
    // The first call leaves both tracks empty and only brings sprineTrack to 1; the second then
    // plays on track 1, without looping, and spineStopFlag empties it.
    controller->spineResetFlag();
    EXPECT_EQ(figure->GetCurrent(0), nullptr);
    EXPECT_EQ(figure->GetCurrent(1), nullptr);
    EXPECT_EQ(controller->sprineTrack, 1);
    controller->spineResetFlag();
    ASSERT_NE(figure->GetCurrent(1), nullptr);
    EXPECT_FALSE(figure->GetCurrent(1)->loop);
    controller->spineStopFlag();
    EXPECT_EQ(figure->GetCurrent(1), nullptr);

    // The pattern has to be chosen before animPlayFlag is called, as that call decides between
    // ending the skill and passing the pattern on to the animator.
    controller->animPattern2 = true;
    controller->animPlayFlag();
    EXPECT_FALSE(controller->endFlag) << "an extra pattern plays on";
    EXPECT_TRUE(controller->_animator->GetBool("Pattern2"));
}

}  // namespace SkillAnimationPreviewTests
}  // namespace
