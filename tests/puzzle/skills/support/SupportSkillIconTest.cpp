/*
 * Moves support-skill icons through showing, hiding and repacking and checks the state, place and
 * rest parameter they reach, then the label that Init sets and the two views that pass calls on to
 * several icons. The tests call icons and views directly and run engine frames, without the skill
 * manager. An icon goes from Hidden through MoveIn to Idle and back through MoveOut, and what a
 * call does depends on the state it meets, so the length of each wait matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "foundation/config/LocalizeConfigManager.h"
#include "player/Helper.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/support/SupportSkillIcon.h"
#include "puzzle/skills/support/SupportSkillIcons.h"
#include "puzzle/view/AnimStartDirectionSupport.h"
#include "puzzle/view/AnimStartDirectionSupportSE.h"
#include "puzzle/view/UISupportSkill.h"
#include "support/EngineFixture.h"
#include "support/TestCatalogs.h"

namespace {
namespace SupportSkillIconTests {

using namespace Brevant::Scenes::Puzzle;
using State = SupportSkillIcon::State;
using Anim = SupportSkillDefine::EAnimState;
using Type = SupportSkillDefine::EffectType;

// Icons as the scene data lays them out (SupportSkillIcons.h).
class SupportSkillIconTest : public TestSupport::EngineFixture {
protected:
    // The catalog has to be in place before a test calls Init, since the label test compares the
    // exact text.
    void SetUpSession() override {
        // The labels come from the sample content's catalog.
        Solvane::Localize::LocalizeConfigManager::SetConfig(std::make_shared<TestSupport::TestCatalogs>(
            std::string(BREVANT_CONTENT_DIR) + "/streaming/locales"));
    }

    static SupportSkillIcon* MakeIcon() { return SupportSkillTests::MakeSupportSkillIcon(); }

    static float X(const SupportSkillIcon* icon) { return icon->GetTransform()->LocalPosition().x; }
    // The animator's rest parameter: 1 while the icon rests in its slot, 0 from the moment a hide
    // is accepted.
    static int Rest(const SupportSkillIcon* icon) { return icon->animator->GetInteger("animSup"); }
    // Seconds of frames.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(SupportSkillIconTest, AShownIconSlidesToItsSlotAndRestsThereUntilHidden) {
    // Slots lie 120 apart from -550, so slot 3 is at -550 + 3 * 120 = -190.
    const std::vector<float> slots{-550.0f, -430.0f, -310.0f, -190.0f, -70.0f};
    for (int slot = 0; slot < 5; ++slot) {
        SupportSkillIcon* icon = MakeIcon();
        icon->SetLeftLimit(UISupportSkill::LeftLimit);
        icon->SetAnimation(Anim::Active, slot);
        EXPECT_EQ(icon->currentState, State::MoveIn);
        // The face is switched on by the call itself, before the icon has moved.
        EXPECT_TRUE(icon->charaImage->Enabled());
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(X(icon), slots[static_cast<size_t>(slot)]) << slot;
        EXPECT_EQ(icon->currentState, State::Idle);
        EXPECT_EQ(Rest(icon), 1);
    }
    SupportSkillIcon* icon = MakeIcon();
    icon->SetAnimation(Anim::Active, 2);
    Seconds(0.6f);
    icon->SetAnimation(Anim::Disactive, 2);
    EXPECT_EQ(icon->currentState, State::MoveOut);
    EXPECT_EQ(Rest(icon), 0);
    // Longer than the wait for a show: a move-out is still under way after 0.7 seconds. Once
    // hidden, the icon is back at x 0 with its face off.
    Seconds(1.1f);
    EXPECT_EQ(icon->currentState, State::Hidden);
    EXPECT_FLOAT_EQ(X(icon), 0.0f);
    EXPECT_FALSE(icon->charaImage->Enabled());
}

TEST_F(SupportSkillIconTest, AHideWhileMovingInIsIgnoredAndAShowWhileMovingOutComesBack) {
    SupportSkillIcon* icon = MakeIcon();
    icon->SetLeftLimit(UISupportSkill::LeftLimit);
    icon->SetAnimation(Anim::Active, 1);
    // After 12 frames the icon is still moving in, which is the state in which a hide is dropped.
    // It is not kept for later either, as the icon is at rest half a second on.
    Seconds(0.2f);
    icon->SetAnimation(Anim::Disactive, 1);
    Seconds(0.5f);
    EXPECT_EQ(icon->currentState, State::Idle) << "it comes to rest in its slot";
    EXPECT_FLOAT_EQ(X(icon), -430.0f);

    icon->SetAnimation(Anim::Disactive, 1);
    Seconds(0.7f);
    // Stops the test if the move-out is already over, because the show below has to interrupt it.
    ASSERT_EQ(icon->currentState, State::MoveOut);
    icon->SetAnimation(Anim::Active, 0);
    EXPECT_EQ(icon->currentState, State::MoveIn);
    // Long enough for the old move-out to have finished too, so an icon still shown proves that it
    // was given up.
    Seconds(1.0f);
    EXPECT_EQ(icon->currentState, State::Idle) << "the move-out never finishes";
    EXPECT_FLOAT_EQ(X(icon), -550.0f);
    EXPECT_TRUE(icon->charaImage->Enabled());
}

TEST_F(SupportSkillIconTest, ARepackSlidesARestingIconWithoutChangingItsState) {
    SupportSkillIcon* icon = MakeIcon();
    icon->SetLeftLimit(UISupportSkill::LeftLimit);
    icon->SetAnimation(Anim::Active, 3);
    Seconds(0.6f);
    // Moves the icon from slot 3 to slot 1, from -190 to -430, with no new show.
    icon->SetMove(1, 0.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(X(icon), -430.0f);
    EXPECT_EQ(icon->currentState, State::Idle);
}

TEST_F(SupportSkillIconTest, TheLabelTakesItsKindsTextAndMarksAndAKindWithoutTextHidesItsBackground) {
    SupportSkillIcon* icon = MakeIcon();
    // Switched off first, so that the mark can only be on afterwards because Init was given true.
    icon->helperRoot->SetActive(false);
    icon->Init(20001201, Type::RandomErase, true);
    EXPECT_EQ(icon->memberId, 20001201);
    EXPECT_EQ(icon->type, Type::RandomErase);
    EXPECT_FLOAT_EQ(icon->skillBg->Alpha(), 1.0f);
    EXPECT_EQ(icon->text->Text(), "ランダム消去");
    EXPECT_TRUE(icon->helperRoot->ActiveSelf());
    EXPECT_FALSE(icon->allowRoot->ActiveSelf()) << "the erase kind has no arrow";
    EXPECT_FALSE(icon->charaImage->Enabled()) << "no face until it shows";

    // A kind outside the known ones changes the background's alpha but leaves the label alone;
    // even the false for the helper mark is not applied.
    icon->Init(20001202, static_cast<Type>(16), false);
    EXPECT_FLOAT_EQ(icon->skillBg->Alpha(), 0.0f);
    EXPECT_EQ(icon->text->Text(), "ランダム消去") << "label and marks as they were";
    EXPECT_TRUE(icon->helperRoot->ActiveSelf());

    // Without a kind the icon falls back to ComboJudgement, whose label has the arrow.
    icon->Init(20001203, std::nullopt, false);
    EXPECT_EQ(icon->type, Type::ComboJudgement);
    EXPECT_TRUE(icon->allowRoot->ActiveSelf());

    SupportSkillIcon* unused = MakeIcon();
    // Must be set before Init, which reads -1 as the sign of an unused icon. SetLeader does not
    // look at it and still reaches the sound object.
    unused->memberId = -1;
    unused->Init(20001201, Type::ScorePlus, false);
    EXPECT_EQ(unused->memberId, -1) << "an icon the scene data leaves unused ignores Init";
    unused->SetLeader(true);
    EXPECT_TRUE(unused->supportSe->IsLeader());
}

TEST_F(SupportSkillIconTest, TheStripForwardsToTheIconOfThePositionWithItsLeftLimit) {
    auto* strip = Engine::SceneObject::Create("strip")->AddComponent<UISupportSkill>();
    // The null entry and the position 7 used below, past the end of the four, must both be passed
    // over without touching another icon.
    strip->icons = {MakeIcon(), MakeIcon(), nullptr, MakeIcon()};
    // The strip takes position, slot and state, while an icon takes the state first. No left limit
    // is set here, as the strip hands over its own.
    strip->SetAnimation(3, 4, Anim::Active);
    strip->SetAnimation(2, 0, Anim::Active);
    strip->SetAnimation(7, 0, Anim::Active);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(X(strip->icons[3]), -70.0f);
    EXPECT_EQ(strip->icons[0]->currentState, State::Hidden);
    strip->MovePosition(3, 0);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(X(strip->icons[3]), -550.0f);
    strip->SetAnimation(3, 0, Anim::Disactive);
    Seconds(1.1f);
    EXPECT_EQ(strip->icons[3]->currentState, State::Hidden);
}

TEST_F(SupportSkillIconTest, TheStartDirectionShowsTheFourMembersOnlyWithATeamAndALentMember) {
    auto* direction = Engine::SceneObject::Create("direction")->AddComponent<AnimStartDirectionSupport>();
    direction->icons = {MakeIcon(), MakeIcon(), MakeIcon(), MakeIcon()};
    const Brevant::App::ClientData::Unit team;
    // Without a lent member the team's own three icons are left alone as well, so the id keeps its
    // initial 0.
    direction->SetIconImage(&team, nullptr);
    EXPECT_EQ(direction->icons[0]->memberId, 0) << "nothing without a lent member";

    Brevant::App::ClientData::Helper::Record record;
    record.memberId = 20002101;
    record.memberLevel = 1;
    const Brevant::App::ClientData::Helper helper(record,
                                                  Brevant::App::ClientData::Helper::FollowBonusGold{});
    direction->SetIconImage(&team, &helper);
    // The team's three in order, leader first, then the lent member. Only the last icon gets the
    // helper mark and only the first is the leader.
    const std::vector<int32_t> members{10001101, 10001102, 10001103, 20002101};
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(direction->icons[i]->memberId, members[i]) << i;
        EXPECT_EQ(direction->icons[i]->helperRoot->ActiveSelf(), i == 3) << i;
        EXPECT_EQ(direction->icons[i]->supportSe->IsLeader(), i == 0) << i;
    }
}

}  // namespace SupportSkillIconTests
}  // namespace
