/*
 * Drives skill cut-ins and timed skills frame by frame and checks when each one ends, pauses,
 * resumes and makes sound. A test builds a skill object from one of two small state machines, adds
 * an effect through CutIn or Timed, then steps frames until clip events reach the effect and its
 * callbacks raise the fixture's counters. The play-sound function, the list of running skill
 * sounds, the pause popup flag and the loop flags are reached through static calls, so one
 * object's actions show on another. InstallPlaySound has to run before a test expects sound. The
 * last test uses a separate fixture with a support-skill manager, because a loop's start depends
 * on whether a support skill is running.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "SkillObjects.h"
#include "assets/sound/SoundSource.h"
#include "engine/cues/CueFixture.h"
#include "puzzle/skills/support/SupportSkillFixture.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/view/EffectSkillEssany.h"
#include "puzzle/view/PuzzlePopupFlags.h"
#include "puzzle/view/effects/EffectSkillBasic.h"
#include "puzzle/view/effects/ParticleAlphaController.h"

namespace {
namespace SkillEffectsTests {

using namespace Brevant::Scenes::Puzzle;
using Brevant::MiddlewareWrapper::SoundSource;
using SoundType = SkillAnimController::SoundType;
using SkillSoundType = SkillAnimController::SkillSoundType;
using ::ViewTests::MakeSkillObject;
using ::ViewTests::SkillObject;

// One request as the installed function received it. The defaulted equality compares all three
// fields, so a whole list of requests can be checked, order included, in one expectation.
struct PlayedSound {
    int number;
    SoundType type;
    SkillSoundType skillType;
    bool operator==(const PlayedSound&) const = default;
};

// Skill objects with the stage's play-sound function installed: it plays a long cue of a sample bank,
// the member's for the member's sounds and the card skill's for its own, and notes each request.
class SkillEffectTest : public CueTests::CueFixture {
protected:
    // The base fixture is set up before the bank is registered. The cues last five seconds, so a
    // sound that is no longer playing within a test was stopped and did not simply run out. If
    // registration fails, the assertion leaves SetUp before the player exists and the test body is
    // not run.
    void SetUp() override {
        CueFixture::SetUp();
        RegisterConfig();
        ASSERT_TRUE(Register("skill", {{"se", "SE", true, {{5.0}}}, {"cv", "CV", true, {{5.0}}}}));
        player = Engine::SceneObject::Create("skill sounds")->AddComponent<Engine::CuePlayer>();
    }

    // The function is installed on the class, not on one controller, so it serves each skill
    // object in the test. It captures the fixture and must not be called once the fixture is gone.
    void InstallPlaySound() {
        SkillAnimController::SetPlaySoundFunc([this](int number, SoundType type,
                                                     SkillSoundType skillType) -> std::optional<SoundSource> {
            // The request is noted before the cue is started, so it counts even if starting yields
            // no source.
            played.push_back({number, type, skillType});
            // The skill sound type alone picks the cue; the number and the sound type are recorded
            // but do not affect what plays.
            const bool voice = skillType == SkillSoundType::SkillCV || skillType == SkillSoundType::SPSkillCV;
            return SoundSource::Start(player, "skill", voice ? "cv" : "se", nullptr);
        });
    }

    // A cut-in put on its object as the effect manager puts it, and initialised at `level`.
    EffectSkillBasic* CutIn(const SkillObject& skill, int level, bool keep = true) {
        auto* effect = skill.Add<EffectSkillBasic>();
        // With keep set, the object is deactivated at its end and can be initialised again;
        // without it, the object is destroyed.
        effect->SetDontDestroy(keep);
        effect->SetAction([this] { ++ended; });
        effect->Init(parent, {5.0f, 0.0f, 0.0f}, level, false, nullptr);
        return effect;
    }

    // Puts a timed skill on its object at level 1, kept after its end. The two callbacks count
    // different moments: the one given to Init counts finished intros, the one given to SetAction
    // counts finished skills.
    EffectSkillEssany* Timed(const SkillObject& skill) {
        auto* effect = skill.Add<EffectSkillEssany>();
        effect->SetDontDestroy(true);
        effect->SetAction([this] { ++ended; });
        effect->Init(parent, {}, 1, false, [this] { ++intros; });
        return effect;
    }

    Engine::Transform* parent = Engine::SceneObject::Create("effects")->GetTransform();
    Engine::Ref<Engine::CuePlayer> player;
    std::vector<PlayedSound> played;
    // Both counters add up over all effects of a test, so two skills that end together give 2.
    int ended = 0;
    int intros = 0;
};

// The end comes from the clip's event at 0.4 s, not from the clip running out at 0.5 s. Each pass
// starts a new object and sets the counter back to zero, so the three levels are judged
// separately.
TEST_F(SkillEffectTest, ACutInEndsOnlyWhenItsAnimationCallsTheEndFlag) {
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        ended = 0;
        SkillObject skill = MakeSkillObject("cut-in", ::ViewTests::CutInGraph());
        CutIn(skill, level);
        EXPECT_FALSE(skill.controller->endFlag) << "even level 0, which marks the end first";
        EXPECT_EQ(skill.animator->GetInteger("animPattern"), level) << "0 leaves the default";
        EXPECT_EQ(skill.root->GetTransform()->Parent(), parent);
        // Twenty frames are about 0.33 s, short of the event; the eight after them bring the time
        // to about 0.47 s, past the event but still inside the clip.
        Frames(20);
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(skill.root->ActiveSelf());
        Frames(8);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(skill.root->ActiveSelf()) << "kept for the next boot";
        EXPECT_FALSE(skill.controller->endFlag);
        // More frames after the end show that the callback is not repeated on the deactivated
        // object.
        Frames(5);
        EXPECT_EQ(ended, 1);
    }
    SkillObject once = MakeSkillObject("one-shot", ::ViewTests::CutInGraph());
    // The reference turns false when its object is destroyed, whereas the raw pointer in the skill
    // object would dangle and could not be tested.
    const Engine::Ref<Engine::SceneObject> kept(once.root);
    CutIn(once, 1, false);
    Frames(28);
    EXPECT_FALSE(kept) << "without DontDestroy the object goes";
}

// Pausing switches off sub-emitters on both emitters, so resuming has to put back what each had
// before: on for sparks, off for quiet. Switching them all on would fail the check on quiet.
TEST_F(SkillEffectTest, ThePausePopupFreezesACutInAndResumingRestoresEachEmittersSubEmitters) {
    SkillObject skill = MakeSkillObject("cut-in", ::ViewTests::CutInGraph());
    EffectSkillBasic* effect = CutIn(skill, 1);
    Frames(5);
    PuzzlePopupFlags::SetPauseOpened(true);
    // The popup flag is only a value to be read; the effect acts on it during the next frame, here
    // and again on resuming.
    Frames(1);
    EXPECT_TRUE(effect->IsPaused());
    EXPECT_FALSE(skill.animator->Enabled());
    EXPECT_EQ(skill.animator->Speed(), 0.0f);
    EXPECT_FALSE(skill.figure->Enabled());
    for (Engine::ParticleEmitter* emitter : {skill.sparks, skill.quiet}) {
        EXPECT_EQ(emitter->Main().simulationSpeed, 0.0f);
        EXPECT_FALSE(emitter->SubEmitters().enabled);
    }
    // Two seconds is five times the 0.4 s the end event needs, so an animation that was still
    // moving would have ended by now.
    Frames(120);
    EXPECT_EQ(ended, 0) << "a paused cut-in does not end";

    PuzzlePopupFlags::SetPauseOpened(false);
    Frames(1);
    EXPECT_FALSE(effect->IsPaused());
    EXPECT_TRUE(skill.animator->Enabled());
    EXPECT_EQ(skill.animator->Speed(), 1.0f);
    EXPECT_TRUE(skill.figure->Enabled());
    EXPECT_EQ(skill.sparks->Main().simulationSpeed, 1.0f);
    EXPECT_TRUE(skill.sparks->SubEmitters().enabled);
    EXPECT_FALSE(skill.quiet->SubEmitters().enabled) << "off when collected, off again";
    // Five frames ran before the pause and 25 run now, about 0.5 s of animation in all, which
    // passes the event at 0.4 s. The paused time does not count.
    Frames(25);
    EXPECT_EQ(ended, 1);
}

TEST_F(SkillEffectTest, ATimedSkillDoesNotFollowThePausePopupButItsPauseStopsItsFade) {
    SkillObject skill = MakeSkillObject("timed", ::ViewTests::TimedGraph());
    auto* fade = skill.root->AddComponent<ParticleAlphaController>();
    EffectSkillEssany* effect = Timed(skill);
    PuzzlePopupFlags::SetPauseOpened(true);
    Frames(3);
    EXPECT_FALSE(effect->IsPaused());
    EXPECT_TRUE(skill.animator->Enabled());
    // The flag outlives the effect, so it is put back before Pause is called directly and before
    // another test reads it.
    PuzzlePopupFlags::SetPauseOpened(false);
    // The argument says whether to run, not whether to pause: false stops the fade's updates and
    // true lets them go on.
    effect->Pause(false);
    EXPECT_FALSE(fade->EnableUpdate());
    effect->Pause(true);
    EXPECT_TRUE(fade->EnableUpdate());
}

// Covers the life of the installed function: absent, installed, then cleared by the end of a
// controller that never played anything.
TEST_F(SkillEffectTest, SkillSoundsPlayOnlyThroughTheInstalledFunctionWhichAnyControllersEndClears) {
    SkillObject skill = MakeSkillObject("cut-in", ::ViewTests::CutInGraph());
    skill.controller->PlaySe(3);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(SkillAnimController::SkillSounds().empty()) << "nothing installed, nothing played";

    InstallPlaySound();
    skill.controller->PlaySe(1);
    skill.controller->PlayVo(2);
    skill.controller->PlaySPSe(3);
    skill.controller->PlaySPVo(4);
    EXPECT_EQ(played, (std::vector<PlayedSound>{{1, SoundType::Member, SkillSoundType::SkillSE},
                                                {2, SoundType::Member, SkillSoundType::SkillCV},
                                                {3, SoundType::SPSkill, SkillSoundType::SPSkillSE},
                                                {4, SoundType::SPSkill, SkillSoundType::SPSkillCV}}));
    ASSERT_EQ(SkillAnimController::SkillSounds().size(), 4u);
    // StopVo empties the shared list, so the handles are copied first; otherwise nothing would be
    // left to ask whether it still plays.
    const std::vector<SoundSource> started = SkillAnimController::SkillSounds();
    skill.controller->StopVo();
    EXPECT_TRUE(SkillAnimController::SkillSounds().empty());
    for (const SoundSource& source : started) {
        EXPECT_FALSE(source.IsPlaying()) << "a voice stop stops the effects too";
    }

    SkillObject other = MakeSkillObject("other", ::ViewTests::CutInGraph());
    Engine::Destroy(other.root);
    // The function is checked a frame after the destroy request, when the other controller has
    // ended.
    Frames(1);
    EXPECT_FALSE(SkillAnimController::HasPlaySoundFunc());
    skill.controller->PlaySe(5);
    EXPECT_EQ(played.size(), 4u) << "gone until the stage installs it again";
}

// Two timed skills run side by side to show that the intro callback belongs to each effect, while
// EndLoop is static and acts on both loops and on the sounds of both.
TEST_F(SkillEffectTest, TheIntroEndIsReportedOnceAndEndLoopEndsEveryLoopAndEverySkillSound) {
    InstallPlaySound();
    SkillObject first = MakeSkillObject("timed 1", ::ViewTests::TimedGraph());
    SkillObject second = MakeSkillObject("timed 2", ::ViewTests::TimedGraph());
    EffectSkillEssany* one = Timed(first);
    EffectSkillEssany* two = Timed(second);
    // Thirty frames are 0.5 s: the intro event fires at 0.25 s, the intro clip ends at 0.3 s, and
    // the loop is then in its first turn.
    Frames(30);
    EXPECT_EQ(intros, 2);
    EXPECT_TRUE(first.animator->GetCurrentState(0).IsName("LoopA"));
    EXPECT_TRUE(one->IsMainAnimEnd()) << "entered with no support skill running";
    EXPECT_TRUE(two->IsMainAnimEnd());
    EXPECT_TRUE(SkillConductor::IsLoopEffectEnter());
    first.controller->PlaySe(1);
    second.controller->PlayVo(2);
    const std::vector<SoundSource> started = SkillAnimController::SkillSounds();
    // One more second is five turns of the 0.2 s loop, and neither skill leaves it by itself.
    Frames(60);
    EXPECT_EQ(ended, 0) << "a loop runs until it is ended";
    EXPECT_FALSE(EffectSkillEssany::IsDiscardSkill());

    EffectSkillEssany::EndLoop();
    EXPECT_TRUE(EffectSkillEssany::IsDiscardSkill());
    EXPECT_EQ(first.animator->GetInteger("animState"), 1);
    EXPECT_EQ(second.animator->GetInteger("animState"), 1);
    EXPECT_TRUE(SkillAnimController::SkillSounds().empty());
    for (const SoundSource& source : started) {
        EXPECT_FALSE(source.IsPlaying());
    }
    // Setting "animState" to 1 opens the way to the end clip, whose event comes 0.15 s in; twenty
    // frames, about 0.33 s, leave room for the transition.
    Frames(20);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(first.root->ActiveSelf());
    EXPECT_EQ(first.animator->GetInteger("animState"), 0) << "reset for the next boot";

    // The kept object was deactivated at its end, so it is activated before Init. Initialising one
    // effect is enough to clear the static discard flag.
    first.root->SetActive(true);
    one->Init(parent, {}, 1, false, nullptr);
    EXPECT_FALSE(EffectSkillEssany::IsDiscardSkill()) << "until the next loop's end";
    EXPECT_FALSE(one->IsMainAnimEnd());
}

// A timed skill's loop with the support-skill manager of a placed board.
class TimedSkillSupportTest : public SkillTests::SupportSkillFixture {};

// The support skill has to be running before the intro ends, since entering the loop is the moment
// the effect decides between holding and going on. The manager's state is asserted first, because
// without a running skill the hold would not happen.
TEST_F(TimedSkillSupportTest, ALoopEnteredWhileASupportSkillRunsHoldsUntilNoneRuns) {
    SkillObject skill = MakeSkillObject("timed", ::ViewTests::TimedGraph());
    auto* effect = skill.Add<EffectSkillEssany>();
    effect->SetDontDestroy(true);
    effect->Init(nullptr, {}, 1, false, nullptr);
    Register(Manager::PosSupport1, Type::RandomErase, Timing::eAtCenterSkillBoot);
    manager().UpdateBootConditions(Timing::eAtCenterSkillBoot, Group::Later, 0);
    ASSERT_TRUE(manager().IsPassiveSkillExecution());

    Frames(30);
    EXPECT_TRUE(skill.animator->GetCurrentState(0).IsName("LoopA"));
    EXPECT_TRUE(effect->IsPaused());
    EXPECT_TRUE(EffectSkillEssany::IsPauseBySupportEffect());
    EXPECT_FALSE(effect->IsMainAnimEnd());
    EXPECT_EQ(skill.animator->Speed(), 0.0f);
    // At speed 0 the time does not move at all, so the later comparison can ask for exact
    // equality.
    const float held = skill.animator->GetCurrentState(0).normalizedTime;
    Frames(30);
    EXPECT_EQ(skill.animator->GetCurrentState(0).normalizedTime, held);

    manager().ForceEndExecutingSkill(SupportSkillDefine::EBootType::ePassive, {});
    // The limit of 600 steps turns a support skill that never finishes into a failed assertion
    // below instead of an endless loop.
    for (int i = 0; i < 600 && manager().IsPassiveSkillExecution(); ++i) {
        Play();
    }
    ASSERT_FALSE(manager().IsPassiveSkillExecution());
    // The effect notices the finished support skill in its own update, so it needs one frame to
    // resume.
    Frames(1);
    EXPECT_FALSE(effect->IsPaused());
    EXPECT_FALSE(EffectSkillEssany::IsPauseBySupportEffect());
    Frames(5);
    EXPECT_GT(skill.animator->GetCurrentState(0).normalizedTime, held);
}

}  // namespace SkillEffectsTests
}  // namespace
