/*
 * Checks that cards worn by a team change a running play: score, skill gauge and added time on a
 * frame, gold at the play's end, and the reach of a bomb blast. Each test wears its cards and
 * builds a model through Play, then drives it with OnUpdate, OnPlayEnd or direct bomb calls and
 * reads the totals back. OnUpdate's second argument opens or closes the frame for card effects.
 * The skill button switch is static state of SkillConductor, so the tests that check the gauge set
 * it before their first frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/skills/CardSkillManager.h"
#include "puzzle/skills/card/CardSkillFixture.h"
#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/timers/FrameTime.h"

namespace {
namespace CardSkillPlayTests {

using namespace CardSkillTests;
using Brevant::Scenes::Puzzle::BlockManagerWithTap;
using Brevant::Scenes::Puzzle::CardSkillManager;
using Brevant::Scenes::Puzzle::FrameTime;
using Brevant::Scenes::Puzzle::ScenePuzzleModel;
using Brevant::Scenes::Puzzle::SkillConductor;
using Brevant::Scenes::Puzzle::XORShiftRandom;

// The board fixture's piece templates, for a board in a session that also holds the card master.
struct PieceTemplates : StageTests::PlacedBoardFixture {
    using PlacedBoardFixture::DrawnPieceTemplate;
    using PlacedBoardFixture::Hold;
};

// Puts 0 in the card's first field, so cards worn together here share it. Option stays 0 unless a
// condition needs narrowing, as in the coin bomb test.
WornCard worn(Trigger condition, int64_t target, Effect kind, Value value, int32_t num, int32_t option = 0) {
    return WornCard{0, SkillTerms{condition, target, kind, value, num, option}};
}

// A play of the team wearing the cards, set up by the model as a puzzle's start does.
class CardSkillPlayTest : public CardSkillFixture {
protected:
    // The team is dressed and handed to the model before Init, so Init already runs with the cards
    // in place. The shared pointer is built on an empty owner, so dropping it deletes nothing. A
    // second call replaces the model and leaves the earlier reference dangling.
    ScenePuzzleModel& Play(const std::vector<WornCard>& cards, BlockManagerWithTap* board = nullptr) {
        Wear(cards);
        model = std::make_unique<ScenePuzzleModel>();
        // The fixture owns the team; the model only looks at it.
        model->Unit = std::shared_ptr<Unit>(std::shared_ptr<Unit>{}, &team);
        model->Init(board);
        // Static switch, not tied to this model, so it is set for each play instead of relying on
        // what an earlier test left.
        SkillConductor::SetIsEnableAddGuage(true);
        return *model;
    }

    // Builds a board that can create blocks and bombs in a test. Prefabs and parent are assigned
    // before Init, and a caller needs the board first because Play takes its address.
    BlockManagerWithTap& Board() {
        XORShiftRandom::SetSeed();
        auto* node = Engine::SceneObject::Create("board");
        auto* board = node->AddComponent<BlockManagerWithTap>();
        board->_BlockPrefab = {PieceTemplates::DrawnPieceTemplate("Block"),
                               PieceTemplates::DrawnPieceTemplate("Bomb"),
                               PieceTemplates::DrawnPieceTemplate("Macaron")};
        board->_targetParent = node->GetTransform();
        board->Init({101, 102, 103}, {}, false);
        return *board;
    }

    std::unique_ptr<ScenePuzzleModel> model;
};

// Expected totals after one open frame. Each row leaves the two totals its card does not serve at
// zero, so a bonus landing in the wrong place fails too.
struct FirstFrameBonus {
    const char* name;
    WornCard card;
    uint64_t score;
    int64_t gauge;
    float addedSeconds;
};

class CardBonusTest : public CardSkillPlayTest, public testing::WithParamInterface<FirstFrameBonus> {};

// The first open frame must grant the bonus and the second must add nothing: a score card of 5000
// leaves 5000, not 10000.
TEST_P(CardBonusTest, ReachesThePlayAtTheFirstOpenFrameOnce) {
    const FirstFrameBonus& c = GetParam();
    ScenePuzzleModel& play = Play({c.card});
    play.Skill().Init(nullptr, 10);
    // With the button disabled a skill bonus would keep waiting, and the gauge row would read 0
    // instead of 3000.
    SkillConductor::SetIsSkillBtnUseEnable(true);
    // Time is compared as a difference, so the row need not know what the timer reads at the
    // start.
    const float restBefore = play.GameTimerPastTime();
    play.OnUpdate(FrameTime::Current(), true);
    EXPECT_EQ(play.GetScore(), c.score);
    EXPECT_EQ(play.Skill().SkillCounter(), c.gauge);
    EXPECT_NEAR(play.GameTimerPastTime() - restBefore, c.addedSeconds, 0.05f);
    play.OnUpdate(FrameTime::Current(), true);
    EXPECT_EQ(play.GetScore(), c.score) << "a card fires once";
    EXPECT_EQ(play.Skill().SkillCounter(), c.gauge) << "a card fires once";
    play.Dispose();
    // A frame runs between Dispose and the check, so the manager may go during that frame and need
    // not vanish inside Dispose.
    Frames(1);
    EXPECT_FALSE(CardSkillManager::Instance()) << "the play's teardown takes the manager";
}

// A skill amount counts whole points and the gauge thousandths, so 3 becomes 3000; a time amount
// is in milliseconds, so 2500 adds 2.5 seconds. The row names become test name suffixes, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CardBonusTest,
    testing::Values(
        FirstFrameBonus{"score", worn(Trigger::AtStart, 0, Effect::Score, Value::RealNumber, 5000), 5000, 0, 0.0f},
        FirstFrameBonus{"skill", worn(Trigger::AtStart, 0, Effect::Skill, Value::RealNumber, 3), 0, 3000, 0.0f},
        FirstFrameBonus{"time", worn(Trigger::AtStart, 0, Effect::Time, Value::RealNumber, 2500), 0, 0, 2.5f}),
    [](const testing::TestParamInfo<FirstFrameBonus>& info) { return std::string(info.param.name); });

// Two blocked frames leave the gauge at 0, then one usable frame brings 3000. The bonus is neither
// lost nor added up per frame waited.
TEST_F(CardSkillPlayTest, ASkillBonusWaitsThroughFramesInWhichTheButtonCannotBeUsed) {
    ScenePuzzleModel& play = Play({worn(Trigger::AtStart, 0, Effect::Skill, Value::RealNumber, 3)});
    play.Skill().Init(nullptr, 10);
    SkillConductor::SetIsSkillBtnUseEnable(false);
    play.OnUpdate(FrameTime::Current(), true);
    play.OnUpdate(FrameTime::Current(), true);
    EXPECT_EQ(play.Skill().SkillCounter(), 0);
    SkillConductor::SetIsSkillBtnUseEnable(true);
    play.OnUpdate(FrameTime::Current(), true);
    EXPECT_EQ(play.Skill().SkillCounter(), 3000);
}

// The start card outlasts a closed frame and pays in the next open one, while the end card's 40
// gold stays out until OnPlayEnd. The log then holds an entry with comp 1 for both cards.
TEST_F(CardSkillPlayTest, ClosedFramesFireNothingAndThePlayEndGrantsTheEndCards) {
    ScenePuzzleModel& play = Play({worn(Trigger::AtStart, 0, Effect::Score, Value::RealNumber, 5000),
                                   worn(Trigger::AtEnd, 0, Effect::Gold, Value::RealNumber, 40)});
    play.OnUpdate(FrameTime::Current(), false);
    EXPECT_EQ(play.GetScore(), 0u);
    play.OnUpdate(FrameTime::Current(), true);
    EXPECT_EQ(play.GetScore(), 5000u);
    EXPECT_EQ(play.GetGold(), 0);
    play.Ending().OnPlayEnd();
    EXPECT_EQ(play.GetGold(), 40);
    const auto logs = play.Ending().GenerateCardLogDataList();
    // Stops the test here on a wrong size, because the indexing below would read past the end.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].comp, 1);
    EXPECT_EQ(logs[1].comp, 1);
}

TEST_F(CardSkillPlayTest, ABombCaughtInAnInducedBlastBooksTheBombCardForTheNextFrame) {
    // Option 2: coin bombs only.
    ScenePuzzleModel& play = Play({worn(Trigger::EraseBomb, 1, Effect::Score, Value::RealNumber, 700, 2)});
    play.Scoring().exBombEffect(BlockItem::E_BombType::eNormal);
    // An open frame after the normal bomb shows that it booked nothing; without it, a wrongly
    // booked card would be credited to the coin bomb.
    play.OnUpdate(FrameTime::Current(), true);
    EXPECT_EQ(play.GetScore(), 0u);
    play.Scoring().exBombEffect(BlockItem::E_BombType::eCoin);
    EXPECT_EQ(play.GetScore(), 0u) << "granted by the frame, not by the bomb";
    play.OnUpdate(FrameTime::Current(), true);
    EXPECT_EQ(play.GetScore(), 700u);
    EXPECT_EQ(play.Ending().GenerateCardLogDataList().front().comp, 1);
}

// No frame is run here: the card acts inside ExplosionBomb itself. 500 per mille of 190 adds 95,
// which gives the 285 reach, and the first blast uses the card up.
TEST_F(CardSkillPlayTest, ABombCardWidensTheFirstBlastOfTheBoardOnly) {
    BlockManagerWithTap& board = Board();
    Play({worn(Trigger::EraseBomb, 1, Effect::BombRange, Value::Ratio, 500)}, &board);
    // Beyond a 190 blast, within the 285 of a widened one.
    const auto lone = [&board](float y) {
        return PieceTemplates::Hold(board.CreateBlock(102, {0.0f, y}));
    };
    // Bombs sit at the origin, so a block's distance from the blast is simply the size of its y.
    const auto bomb = [&board] {
        return PieceTemplates::Hold(board.CreateBomb(Engine::Vec2{0.0f, 0.0f},
                                                     BlockItem::E_BombType::eNormal, false));
    };
    BlockItem* far = lone(-250.0f);
    board.Bombs().ExplosionBomb(*bomb(), false, 0.0f);
    ASSERT_EQ(board.GetDeleteList().size(), 1u);
    EXPECT_EQ(board.GetDeleteList().front(), far);
    EXPECT_TRUE(CardSkillManager::Instance()->IsBootedCardSkill(1));

    // Emptied so that anything found afterwards must come from the second blast, whose block at
    // 250 lies outside the plain 190.
    board.GetDeleteList().clear();
    lone(250.0f);
    board.Bombs().ExplosionBomb(*bomb(), false, 0.0f);
    EXPECT_TRUE(board.GetDeleteList().empty()) << "the card has been spent";
}

}  // namespace CardSkillPlayTests
}  // namespace
