/*
 * Exercises what the board offers to skills, to the last bonus and to the auto-erase: choosing
 * marks, erasing by member, appointing pieces for deletion, regrouping and switching physics. The
 * board reports through function hooks, so the tests install recorders on it, act, and compare the
 * records with the pieces left. Time moves in two ways here, through Frames and through direct
 * calls of Update_, which also ends the life of the current appointments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "player/skills/ISkillDataHolder.h"
#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/view/ExtraEffectManager.h"

namespace {
namespace BoardServicesTests {

using namespace Brevant::Scenes::Puzzle;
using Effect = EffectManager::E_Effect;

class BoardServicesTest : public StageTests::PlacedBoardFixture {
protected:
    // Records each erase effect, each coin and what each scoring of the routine found appointed.
    void Watch(Board& board) {
        // The hooks hold a pointer to the fixture, so records of later calls add to the same
        // lists. Positions are dropped, as the tests using this recorder compare only kinds and
        // counts.
        board.DeleteEfxFunc = [this](Effect effect, Engine::Vec3, bool isSkill) {
            effects.emplace_back(effect, isSkill);
        };
        board.CoinEfxFunc = [this](Engine::Vec3) { ++coins; };
    }
    std::function<void()> Scoring(Board& board) {
        // The list is copied at the moment of scoring, because the appointments are cleared by the
        // next Update_ and would read as empty afterwards. The callback refers to the board, which
        // must still exist when it runs.
        return [this, &board] { scored.push_back(board.GetDeleteList()); };
    }

    std::vector<std::tuple<Effect, bool>> effects;
    int coins = 0;
    // One entry per scoring call; an empty entry is a call that found no piece appointed.
    std::vector<std::vector<Piece*>> scored;
};

// A leader's active skill of a kind, with a definition or without one.
class LeaderSkill : public Brevant::App::ClientData::ISkillDataHolder {
public:
    LeaderSkill(SkillDefine::ESkillType kind, std::optional<EffectData> definition)
        : kind_(kind), definition_(std::move(definition)) {}
    SkillDefine::Category Category() const override { return SkillDefine::Category::Tumbleon; }
    SkillDefine::ESkillType SkillType() const override { return kind_; }
    // The result refers to the member, so it is good only as long as this object lives. An empty
    // optional stands for a skill whose definition was not read.
    const std::optional<EffectData>& SkillConfig() const override { return definition_; }
    std::string BinaryMap() const override { return {}; }
    std::string Name() const override { return "leader skill"; }

private:
    SkillDefine::ESkillType kind_;
    std::optional<EffectData> definition_;
};

TEST_F(BoardServicesTest, TheLeadersSkillChoosesTheMarksThePiecesMayWear) {
    using Kind = SkillDefine::ESkillType;
    using Mark = ExtraEffectManager::EEffectType;
    struct Case {
        Kind kind;
        // False leaves the definition empty, and the two flags after it then play no part.
        bool read;
        bool toHighScore;
        bool toCausingAttr;
        int32_t marks;
    };
    const auto flag = [](Mark mark) { return static_cast<int32_t>(mark); };
    // Grouping gets its mark even without a definition. The change skills take theirs from the
    // definition's flags, and eChangeMostTypeTarget combines both with a bitwise or. Without a
    // definition a change skill has no mark, and eDelete has none even with both flags set.
    const Case cases[] = {
        {Kind::eForceGrouping, false, false, false, flag(Mark::DiffConnexted)},
        {Kind::eTypeChange, true, true, false, flag(Mark::HighPoint)},
        {Kind::eChangeToMostType, true, false, true, flag(Mark::Induced)},
        {Kind::eChangeMostTypeTarget, true, true, true, flag(Mark::HighPoint) | flag(Mark::Induced)},
        {Kind::eTypeChange, false, true, true, flag(Mark::None)},
        {Kind::eDelete, true, true, true, flag(Mark::None)},
    };
    for (const Case& c : cases) {
        std::optional<EffectData> definition;
        if (c.read) {
            definition.emplace();
            definition->toHighScore = c.toHighScore;
            definition->toCausingAttr = c.toCausingAttr;
        }
        const LeaderSkill skill(c.kind, definition);
        EXPECT_EQ(Board::LeaderSkillMarks(&skill), c.marks) << static_cast<int32_t>(c.kind);
    }
    EXPECT_EQ(Board::LeaderSkillMarks(nullptr), flag(Mark::None));

    // A mark is planted first, so that None afterwards proves that a new board clears what an
    // earlier play left in the shared manager.
    ExtraEffectManager::Instance().SetEffectType(flag(Mark::Induced));
    NewBoard();
    EXPECT_EQ(ExtraEffectManager::Instance().EffectType(), flag(Mark::None))
        << "a play without a leader skill";
    const LeaderSkill grouping(Kind::eForceGrouping, std::nullopt);
    NewBoard(1700000000, 0, &grouping);
    EXPECT_EQ(ExtraEffectManager::Instance().EffectType(), flag(Mark::DiffConnexted));
}

TEST_F(BoardServicesTest, ASkillWithoutAnExecutorEndsAtOnceAndPauseThenDoesNothing) {
    Board& board = NewBoard();
    int ended = 0;
    // The end action runs inside the call itself, with no frame in between.
    board.OnSkillButton(nullptr, nullptr, nullptr, [&ended] { ++ended; });
    EXPECT_EQ(ended, 1) << "the end action gives the clock and the skill button back";
    EXPECT_EQ(board.SkillExecutor(), nullptr);
    // With no executor there is nothing to pause or reset, and none of these calls may run the end
    // action a second time.
    board.Pause(false);
    board.Pause(true);
    board.ResetSkillExecutor();
    EXPECT_EQ(ended, 1);
}

TEST_F(BoardServicesTest, TheLastBonusLightsTheLeadersPiecesForASecondThenErasesAndRefillsThem) {
    Board& board = NewBoard();
    Watch(board);
    const std::vector<Piece*> leaders = Row(101, 3, 0.0f, 0.0f);
    const std::vector<Piece*> others = Row(102, 2, 0.0f, 200.0f);
    // Each piece is first dimmed to a colour of its own choosing, so the lit leaders can be told
    // from the others, which must keep it.
    for (Piece* piece : board.Blocks()) {
        piece->colorNotHighlight = {0.2f, 0.3f, 0.4f, 1.0f};
        piece->HighLight(false);
    }
    board.DissapearAllTargetBlock({101}, Scoring(board));
    EXPECT_EQ(leaders[2]->FaceColor(), Piece::GrayColor) << "lit up";
    EXPECT_EQ(others[0]->FaceColor(), (Engine::Color{0.2f, 0.3f, 0.4f, 1.0f}));
    // 90 frames of 0.01 make 0.9 seconds, just short of the wait. The 20 frames further down bring
    // it to 1.1 seconds, and the erase falls between the two.
    Frames(90, 0.01f);
    EXPECT_TRUE(OnBoard(leaders[0]));
    EXPECT_TRUE(scored.empty());

    Frames(20, 0.01f);
    for (const Piece* piece : leaders) {
        EXPECT_FALSE(OnBoard(piece));
        EXPECT_FALSE(piece->AutoDeleted()) << "the last bonus scores them as one erase";
    }
    ASSERT_EQ(scored.size(), 1u);
    // All three leaders are in one list, in the order they were laid, so they are scored together.
    EXPECT_EQ(scored[0], leaders);
    EXPECT_EQ(effects, (std::vector<std::tuple<Effect, bool>>(3, {Effect::eExplosion_Normal, false})));
    // Three pieces erased together drop no coin, while the seven in the auto-erase test drop one
    // each.
    EXPECT_EQ(coins, 0);
    // The slots follow the board's members: the first counts 101, the second 102.
    EXPECT_EQ(board.GetErasedCountArray(), (std::vector<int32_t>{3, 0, 0}));
    EXPECT_EQ(board.Blocks().size(), 5u) << "one refill per erased piece";
    EXPECT_TRUE(OnBoard(others[1]));
    EXPECT_TRUE(presets.empty()) << "no erase sound";
    EXPECT_FALSE(board.Ripple().IsDeletingBlocks()) << "no group was erased";
}

TEST_F(BoardServicesTest, TheAutoEraseTakesOnlyIdlePiecesOldEnoughAndCountsEachMember) {
    Board& board = NewBoard();
    AppData::SetAutoEraseLeader(true);
    Watch(board);
    const std::vector<Piece*> leaders = Row(101, 4, 0.0f, 0.0f);
    const std::vector<Piece*> seconds = Row(102, 3, 0.0f, 200.0f);
    Piece* reserved = Hold(board.CreateBlock(102, {300.0f, 400.0f}));
    board.DissapearAllTargetBlock({101, 102}, Scoring(board));
    // Four, three and the single piece make eight. The scoring callback still runs for this empty
    // pass, which is why the first record below is an empty list.
    EXPECT_EQ(board.Blocks().size(), 8u) << "pieces younger than the auto-erase age stay";

    // Two updates of one second make the pieces laid so far old enough. The young piece is created
    // after them, so that it differs from the leaders in age alone.
    board.Update_(1.0f);
    board.Update_(1.0f);
    Piece* young = Hold(board.CreateBlock(101, {-300.0f, 400.0f}));
    // Reserved only now, after the piece has aged like its neighbours, so its state is the one
    // thing that spares it.
    reserved->SetBlockState(Piece::State::Reserved);
    board.DissapearAllTargetBlock({101, 102}, Scoring(board));

    EXPECT_TRUE(OnBoard(young));
    EXPECT_TRUE(OnBoard(reserved)) << "a piece in another erase is not idle";
    for (const std::vector<Piece*>& row : {leaders, seconds}) {
        for (const Piece* piece : row) {
            EXPECT_FALSE(OnBoard(piece)) << "no wait in auto-erase mode";
            EXPECT_TRUE(piece->AutoDeleted()) << "scored alone";
        }
    }
    ASSERT_EQ(scored.size(), 2u);
    EXPECT_TRUE(scored[0].empty());
    EXPECT_EQ(scored[1].size(), 7u);
    EXPECT_EQ(coins, 7) << "seven erased pieces drop coins";
    EXPECT_EQ(board.GetErasedCountArray(), (std::vector<int32_t>{4, 3, 0}));
    // Nine pieces were on the board; seven were erased and seven refilled, which gives nine again.
    EXPECT_EQ(board.Blocks().size(), 9u);
}

TEST_F(BoardServicesTest, AppointingAPieceTwiceCountsItOnceUntilTheNextFrame) {
    Board& board = NewBoard();
    Piece* piece = Row(102, 1, 0.0f, 0.0f)[0];
    board.DeleteAppointRegister(*piece);
    board.DeleteAppointRegister(*piece);
    EXPECT_EQ(board.GetDeleteList(), std::vector<Piece*>{piece});
    // The second call changes neither the list nor the count, so one piece reached by two causes
    // in a frame is not counted double.
    EXPECT_EQ(board.GetErasedCountArray(), (std::vector<int32_t>{0, 1, 0}));
    board.Update_(0.01f);
    EXPECT_TRUE(board.GetDeleteList().empty()) << "appointments live for one frame";
}

TEST_F(BoardServicesTest, ASkillsErasedPieceShowsItsEffectLightAndCoins) {
    Board& board = NewBoard();
    std::vector<std::tuple<Effect, bool>> erased;
    std::vector<std::tuple<bool, int32_t>> lights;
    // A local counter, which hides the fixture's member of the same name, since this test installs
    // its own hooks in place of Watch.
    int coins = 0;
    board.DeleteEfxFunc = [&](Effect effect, Engine::Vec3, bool isSkill) {
        erased.emplace_back(effect, isSkill);
    };
    board.LightSphereEfxFunc = [&](bool leaders, Engine::Vec3, int32_t count) {
        lights.emplace_back(leaders, count);
    };
    board.CoinEfxFunc = [&](Engine::Vec3) { ++coins; };
    // The fields are position, whether it is the leader's, member id and count. A count of 20
    // picks the eExplosion_Normal5 effect and drops a coin; a count of 2 gets the plain effect and
    // no coin. The light receives 0 in both cases.
    board.DeleteParamRegister({{1.0f, 2.0f, 0.0f}, true, 101, 20});
    board.DeleteParamRegister({{1.0f, 2.0f, 0.0f}, false, 102, 2});
    EXPECT_EQ(erased, (std::vector<std::tuple<Effect, bool>>{{Effect::eExplosion_Normal5, true},
                                                             {Effect::eExplosion_Normal, true}}));
    EXPECT_EQ(lights, (std::vector<std::tuple<bool, int32_t>>{{true, 0}, {false, 0}}));
    EXPECT_EQ(coins, 1);
}

TEST_F(BoardServicesTest, GroupingWithNoIdsRunsTheWholeMergeAndWithIdsSplitsMixedGroups) {
    Board& board = NewBoard();
    Piece* a = Hold(board.CreateBlock(101, {0.0f, 0.0f}));
    Piece* b = Hold(board.CreateBlock(101, {Spacing, 0.0f}));
    // Pieces start in separate groups even when they lie within reach of each other.
    ASSERT_NE(a->Group(), b->Group());
    board.GroupGroup({});
    ASSERT_EQ(a->Group(), b->Group()) << "an empty list merges every group in reach";
    // Changing the id does not regroup by itself, so the group is now mixed until GroupGroup is
    // called with its id.
    b->SetMemberID(102);
    board.GroupGroup({a->Group()->GroupId()});
    EXPECT_NE(a->Group(), b->Group()) << "the minority member leaves the group";
}

TEST_F(BoardServicesTest, PhysicsSwitchesForEveryPiece) {
    Board& board = NewBoard();
    const std::vector<Piece*> row = Row(101, 3, 0.0f, 0.0f);
    board.SetEnablePhysics(false);
    for (const Piece* piece : row) {
        EXPECT_FALSE(piece->Body()->Simulated());
    }
    board.SetEnablePhysics(true);
    EXPECT_TRUE(row[1]->Body()->Simulated());
}

TEST_F(BoardServicesTest, MemberLookups) {
    Board& board = NewBoard();
    EXPECT_EQ(board.FindMember(102), 102);
    // The lookup gives an empty optional for an id that is not among the board's members.
    EXPECT_EQ(board.FindMember(999), std::nullopt);
    const std::vector<int32_t> invalid{5};
    EXPECT_TRUE(Board::isCheckInvalidId(5, &invalid));
    EXPECT_FALSE(Board::isCheckInvalidId(5, nullptr)) << "no list holds no id";
}

}  // namespace BoardServicesTests
}  // namespace
