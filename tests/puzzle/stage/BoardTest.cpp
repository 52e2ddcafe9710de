#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/skills/SkillPatternBuilder.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/board/ScenePuzzleObjectManager.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/view/ChainEffectManager.h"
#include "puzzle/view/ExtraEffectManager.h"
#include "puzzle/view/ScenePuzzleView.h"

namespace {
namespace BoardTests {

using namespace Brevant::Scenes::Puzzle;
using StageTests::Sound;

class BoardTest : public StageTests::StageFixture {
protected:
    BlockManagerWithTap& NewBoard(int64_t seed) {
        SetServerSeconds(seed);
        XORShiftRandom::SetSeed();
        auto* node = Engine::SceneObject::Create("board");
        auto* board = node->AddComponent<BlockManagerWithTap>();
        board->_BlockPrefab = {DrawnPieceTemplate("Block"), DrawnPieceTemplate("Bomb"),
                               DrawnPieceTemplate("Macaron")};
        board->_targetParent = node->GetTransform();
        board->Init({101, 102, 103}, {104, 105, 106}, false);
        return *board;
    }

    static void Step(BlockManagerWithTap& board, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, 1.0f / 60.0f);
            board.Update_(1.0f / 60.0f);
        }
    }

    static std::vector<float> Positions(const BlockManagerWithTap& board) {
        std::vector<float> out;
        for (const BlockItem* piece : board.Blocks()) {
            out.push_back(piece->LocalPosition().x);
            out.push_back(piece->LocalPosition().y);
            out.push_back(static_cast<float>(piece->MemberID()));
        }
        return out;
    }
};

TEST_F(BoardTest, AFreshBoardHoldsFortyFivePiecesInTheSpawnBandAndTwentyInTheQueue) {
    BlockManagerWithTap& board = NewBoard(1700000000);
    ASSERT_EQ(board.Blocks().size(), 45u);
    EXPECT_EQ(ScenePuzzleObjectManager::Instance().Blocks.size(), 20u);
    EXPECT_EQ(board.BlockGroups().Count(), 45);
    std::set<int32_t> members;
    for (const BlockItem* piece : board.Blocks()) {
        EXPECT_GE(piece->LocalPosition().x, -400.0f);
        EXPECT_LE(piece->LocalPosition().x, 399.0f);
        EXPECT_GE(piece->LocalPosition().y, 801.0f);
        EXPECT_LE(piece->LocalPosition().y, 900.0f);
        EXPECT_FALSE(piece->IsTreasureBoxKibbo()) << "the first fill takes no attribute";
        members.insert(piece->MemberID());
    }
    EXPECT_EQ(members.size(), 6u);
    EXPECT_EQ(board.GetUsedMemberIdArray(), (std::vector<int32_t>{101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(board.GetErasedCountArray(), std::vector<int32_t>(6, 0));
}

TEST_F(BoardTest, GroupsMergeOnlyAfterTheFirstTwoSeconds) {
    BlockManagerWithTap& board = NewBoard(1700000000);
    Step(board, 120);
    EXPECT_EQ(board.BlockGroups().Count(), 45) << "no merge before 2 s";
    Step(board, 3);
    EXPECT_LT(board.BlockGroups().Count(), 45)
        << "45 pieces of 6 members in a 800 by 100 band have neighbours";
}

TEST_F(BoardTest, OnceSettledEachMembersPiecesDrawAtTheMembersPlaceAmongThoseInUse) {
    BlockManagerWithTap& board = NewBoard(1700000005);
    const auto faceOrders = [&board] {
        std::set<std::pair<int32_t, int>> seen;
        for (const BlockItem* piece : board.Blocks()) {
            seen.emplace(piece->MemberID(), piece->sprites.face->SortingOrder());
        }
        return seen;
    };
    Step(board, 60);
    for (const auto& [member, order] : faceOrders()) {
        EXPECT_EQ(order, 0) << "no sorting while the pieces settle";
    }
    Step(board, 90);
    const std::vector<int32_t> inUse{101, 102, 103, 104, 105, 106};
    for (const auto& [member, order] : faceOrders()) {
        const auto at = std::find(inUse.begin(), inUse.end(), member) - inUse.begin();
        EXPECT_EQ(order, BlockSprites::FaceOrderOffset + at) << "member " << member;
    }
}

TEST_F(BoardTest, TheBoardSendsThePiecesFlaresAndMarksToTheEffectPoolsAndHasThemFollowEachFrame) {
    BlockManagerWithTap& board = NewBoard(1700000000);
    BlockItem* piece = board.Blocks().front();
    BlockItem::OnPlayChainEffect()(piece->GetTransform(), 2);
    const auto& played = ChainEffectManager::Instance().Played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].piece, piece->GetTransform());
    EXPECT_EQ(played[0].level, 2);

    using Mark = ExtraEffectManager::EEffectType;
    const auto& marks = ExtraEffectManager::Instance().Playing();
    piece->SetInducedEfx(true);
    piece->SetInducedEfx(true);
    piece->SetHighScoreEfx(true);
    piece->SetDiffConnectedEfx(true);
    EXPECT_EQ(marks.size(), 3u) << "a piece wears each mark once";
    piece->SetHighScoreEfx(false);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].type, Mark::Induced);
    EXPECT_EQ(marks[1].type, Mark::DiffConnexted);

    Step(board, 3);
    EXPECT_EQ(ChainEffectManager::Instance().PositionUpdates(), 3);
    EXPECT_EQ(ExtraEffectManager::Instance().PositionUpdates(), 3);
    piece->Damage(true);
    EXPECT_TRUE(marks.empty()) << "an erased piece takes its marks with it";
}

TEST_F(BoardTest, ADisposedBoardLetsGoOfItsHooksAndCallbacksAndStillRefills) {
    BlockManagerWithTap& board = NewBoard(1700000007);
    int taps = 0;
    board.OnBlockTap = [&taps](BlockItem&) { ++taps; };
    board.MacaronSprite = FaceSprites(1)[0];
    board.Dispose();
    EXPECT_FALSE(board.OnBlockTap);
    EXPECT_EQ(board.MacaronSprite, nullptr);
    EXPECT_FALSE(BlockItem::OnPlayChainEffect());
    EXPECT_FALSE(BlockItem::OnPlayInducedEffect());
    EXPECT_FALSE(BlockItem::OnPlayHighScoreEffect());
    EXPECT_FALSE(BlockItem::OnPlayDiffConnectedEffect());
    EXPECT_TRUE(board.GetErasedCountDictionary().empty());
    EXPECT_EQ(board.blockItemAttr, nullptr);
    EXPECT_NE(board.CreateBlock(101, {0.0f, 850.0f}), nullptr) << "a late refill makes a plain piece";
    EXPECT_EQ(taps, 0);
}

TEST_F(BoardTest, ThePiecesVoicesGoToThePuzzleViewOnceTheSceneHasOne) {
    BlockManagerWithTap& board = NewBoard(1700000006);
    const auto voice = [&board] {
        BlockItem* piece = board.CreateBlock(101, {0.0f, 850.0f});
        piece->ActionPlaySdChara("voice/Member101.acb", Sound::VoiceCuePreset{},
                                 AnimStateReset::EMessageType::eChain, 101);
    };
    voice();  // no view: nothing to reach, nothing breaks
    auto* view = Engine::SceneObject::Create("view")->AddComponent<ScenePuzzleView>();
    board.scenePuzzleView = view;
    voice();
    ASSERT_EQ(view->Played().size(), 1u);
    EXPECT_EQ(view->Played()[0].voiceBank, "voice/Member101.acb");
    EXPECT_EQ(view->Played()[0].message, AnimStateReset::EMessageType::eChain);
    EXPECT_EQ(view->Played()[0].memberId, 101);
}

TEST_F(BoardTest, TheSetUpHandsTheBoardToTheSkillBuilderAndItsPickUpModule) {
    BlockManagerWithTap& board = NewBoard(1700000000);
    ASSERT_NE(board.PickupModule(), nullptr);
    EXPECT_EQ(board.PickupModule()->target, &board);
    SkillPatternBuilder& builder = SkillPatternBuilder::Instance();
    EXPECT_EQ(builder.blockMng, &board);
    EXPECT_EQ(&SkillPatternBuilder::Instance(), &builder) << "one builder while its object lives";
    Engine::Destroy(builder.GetSceneObject());
    Frames(1, 1.0f / 60.0f);
    EXPECT_EQ(SkillPatternBuilder::Instance().blockMng, nullptr) << "a new builder once the old one is gone";
}

TEST_F(BoardTest, OneSeedGivesTheSameBoardFrameForFrame) {
    std::vector<float> first;
    {
        BlockManagerWithTap& board = NewBoard(1712345678);
        const std::vector<float> start = Positions(board);
        Step(board, 600);
        first = Positions(board);
        EXPECT_NE(first, start);
    }
    RestartSession();
    BlockManagerWithTap& again = NewBoard(1712345678);
    Step(again, 600);
    EXPECT_EQ(Positions(again), first) << "bit-identical after 600 frames";
}

TEST_F(BoardTest, ThePiecesFaceChangesFollowTheBoardsSeed) {
    const auto firstInterval = [this](int64_t seed) {
        BlockItem* piece = NewBoard(seed).Blocks().front();
        piece->Face().SetFaces(FaceSprites(4), {1.0f, 9.0f});
        return piece->Face().FaceChangeTime();
    };
    const float once = firstInterval(1700000010);
    EXPECT_EQ(firstInterval(1700000010), once);
    EXPECT_NE(firstInterval(1700000011), once);
}

TEST_F(BoardTest, RefillsReuseQueuedPiecesAndDrawBombsByTheTable) {
    BlockManagerWithTap& board = NewBoard(1700000001);
    Frames(10);
    BlockItem* reused = ScenePuzzleObjectManager::Instance().Blocks.front();
    board.createNormalBlockOrBomb(0);
    EXPECT_EQ(board.Blocks().back(), reused) << "a piece hidden over 0.1 s ago is reused";
    EXPECT_EQ(ScenePuzzleObjectManager::Instance().Blocks.size(), 19u);
    EXPECT_TRUE(board.Blocks().back()->Group()) << "a refill gets a group of its own";
    EXPECT_EQ(Engine::Layers::LayerToName(reused->GetSceneObject()->Layer()), "Block");
    EXPECT_EQ(reused->GetSceneObject()->Tag(), "Block");

    AppData::SetBombLotteryRate(1.0f);
    AppData::SetChargeBombType(BlockItem::E_BombType::eScore);
    board.createNormalBlockOrBomb(0);
    EXPECT_TRUE(board.Blocks().back()->IsBomb());
    EXPECT_EQ(board.Blocks().back()->BombType(), BlockItem::E_BombType::eScore);
    EXPECT_EQ(board.Blocks().back()->Group(), nullptr) << "bombs never join a group";

    EXPECT_EQ(board.GetCreateBombType(11), BlockItem::E_BombType::eNormal) << "no table: chances of 0";
    board.puzzleParams = std::make_shared<PuzzleParameter>(PuzzleParameter{{}, {{0, 0, 100, 0}}, {}, {}});
    EXPECT_EQ(board.GetCreateBombType(11), BlockItem::E_BombType::eTime);
    EXPECT_EQ(board.GetCreateBombType(40), BlockItem::E_BombType::eTime) << "past the table, its last row";
}

TEST_F(BoardTest, TopUpRestoresTheTargetCount) {
    BlockManagerWithTap& board = NewBoard(1700000002);
    for (int i = 0; i < 5; ++i) {
        board.BlockGroups().RemoveItem(board.Blocks()[static_cast<size_t>(i)]);
    }
    board.AddLossBlocks();
    EXPECT_EQ(board.Blocks().size(), 50u) << "five pieces without a group count as gone";
}

TEST_F(BoardTest, AMacaronComesBigWhenDrawnSoAndTellsTheManager) {
    BlockManagerWithTap& board = NewBoard(1700000003);
    MacaronManager::Initialize(nullptr, 0, MacaronManager::EPuzzleMode::MacaronEvent, 100);
    MacaronManager::Instance()->UpdateCounter(20);
    ASSERT_TRUE(MacaronManager::Instance()->IsBigMacaron());
    BlockItem* macaron = board.CreateMacaron({10.0f, 850.0f});
    ASSERT_NE(macaron, nullptr);
    EXPECT_TRUE(macaron->IsMacaron());
    EXPECT_TRUE(macaron->IsBig());
    EXPECT_EQ(macaron->Durability(), 2);
    EXPECT_EQ(board.Blocks().back(), macaron);
    EXPECT_EQ(macaron->Group(), nullptr);
    EXPECT_FALSE(MacaronManager::EnableCreateMacaron()) << "one macaron at a time";
    EXPECT_EQ(presets.back(), Sound::MainPuzzle::SeMacaronAppear);
}

TEST_F(BoardTest, TheEndOfAPlayTopsUpIdlePiecesOnlyWhileRefillsAreOwed) {
    BlockManagerWithTap& board = NewBoard(1700000004);
    board.Blocks()[0]->SetBlockState(BlockItem::State::Delete);
    board.fixBlockField();
    EXPECT_EQ(board.Blocks().size(), 45u);
    board.createBlocksCount = 1;
    board.fixBlockField();
    EXPECT_EQ(board.Blocks().size(), 46u);
    EXPECT_EQ(board.createBlocksCount, 1);
}

}  // namespace BoardTests
}  // namespace
