/*
 * Checks the skills that rearrange or link pieces instead of removing them, and the timed one that
 * makes chains easier. The first two are judged by the positions, body types and groups of the
 * pieces after the run. The timed one changes the shared puzzle options and AppData while it runs,
 * and has to put both back when its time is up or its loop is discarded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "puzzle/skills/SkillExecutorTestFixture.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/EffectSkillEssany.h"

namespace {
namespace GatheringSkillTests {

using namespace Brevant::Scenes::Puzzle;

class GatheringSkillsTest : public SkillTests::SkillExecutorTestFixture {};

TEST_F(GatheringSkillsTest, ReCollectDropsEachTopMemberInItsColumnUpsideDown) {
    board_->clearItems();
    const std::vector<Piece*> most = Row(101, 4, -300.0f, -300.0f);
    const std::vector<Piece*> second = Row(102, 3, 100.0f, 100.0f);
    Piece* last = Row(103, 2, -300.0f, 300.0f)[1];
    Piece* bomb = Bomb(300.0f, 500.0f);
    ASSERT_TRUE(Run(Kind::eReCollect, R"({"num":6})")) << "a num past the columns runs on the five";
    // A piece's new height is 700 minus its old one, which turns the order upside down: -300
    // becomes 1000, 100 becomes 600 and 300 becomes 400. The largest group gets the column at 0,
    // the next -300, the third 300, each piece within 75 of it.
    for (const Piece* piece : most) {
        EXPECT_LE(std::abs(piece->LocalPosition().x - 0.0f), 75.0f);
        EXPECT_FLOAT_EQ(piece->LocalPosition().y, 700.0f + 300.0f);
    }
    for (const Piece* piece : second) {
        EXPECT_LE(std::abs(piece->LocalPosition().x + 300.0f), 75.0f);
        EXPECT_FLOAT_EQ(piece->LocalPosition().y, 600.0f);
    }
    EXPECT_LE(std::abs(last->LocalPosition().x - 300.0f), 75.0f);
    EXPECT_LE(last->LocalPosition().x, 375.0f);
    EXPECT_FLOAT_EQ(last->LocalPosition().y, 400.0f);
    EXPECT_EQ(bomb->LocalPosition(), (Engine::Vec3{300.0f, 500.0f, 0.0f})) << "bombs stay out";
    EXPECT_EQ(most[0]->Group()->Blocks.size(), 1u) << "the lifted pieces' links are cut";
    // The bodies are simulated again, so a further Step before the height checks could move the
    // pieces off these exact values.
    EXPECT_TRUE(most[0]->Body()->Simulated());
}

TEST_F(GatheringSkillsTest, ForceGroupingPinsThePickedPiecesAndLinksThemAcrossMembers) {
    const std::vector<Piece*> left = Row(101, 2, -120.0f, 0.0f);
    // The pieces stand at -120, -60 and 0, so the nearest neighbour of this one belongs to another
    // member.
    Piece* other = board_->CreateBlock(102, {0.0f, 0.0f});
    ASSERT_TRUE(
        Run(Kind::eForceGrouping, R"({"pickupType":2,"pickupRangeSize":200,"skillTargetMulti":[3]})"));
    for (const Piece* piece : {left[0], left[1], other}) {
        EXPECT_TRUE(piece->AllowDiffTypeConnect());
        EXPECT_EQ(piece->Body()->Type(), Engine::BodyType::Static);
    }
    EXPECT_EQ(left[0]->Group(), other->Group()) << "linked across members by nearest distance";
    Step(60);
    EXPECT_EQ(other->Body()->Type(), Engine::BodyType::Static) << "pinned after the run";
}

TEST_F(GatheringSkillsTest, EasyChainRestoresTheMinimumItRememberedAndStopsRepeatedTaps) {
    PuzzleOptions::Current().SetEnableChainNum(2);
    EffectSkillEssany::StartLoop();
    ISkillExecutor* run = Start(Kind::eEasyChain, R"({"skillTime":1})");
    Step(2);
    EXPECT_EQ(PuzzleOptions::Current().EnableChainNum(), 1);
    EXPECT_TRUE(AppData::EnableRepeatTap());
    // Changed during the run to show that the end restores the 2 found at the start, not the value
    // in force at that moment.
    PuzzleOptions::Current().SetEnableChainNum(5);
    EffectSkillEssany::EndLoop();
    // About four frames of the 60 in the skill time have passed, so the time itself cannot have
    // ended the run.
    ASSERT_TRUE(Finish(run, 2)) << "a discarded loop ends the run in its next frame";
    EXPECT_EQ(PuzzleOptions::Current().EnableChainNum(), 2);
    EXPECT_FALSE(AppData::EnableRepeatTap());
}

}  // namespace GatheringSkillTests
}  // namespace
