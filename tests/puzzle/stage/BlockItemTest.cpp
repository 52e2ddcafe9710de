/*
 * Checks single puzzle pieces through what can be observed after a call: size, score, face, group,
 * flares, voices and the recycle pool. The fixture builds bare pieces by hand, puts every one into
 * a group container and merges neighbours into chains. Time moves in two ways: StepPieces updates
 * given pieces directly, while Frames runs the engine's own loop and clock. Several settings and
 * managers are static, so tests initialise them before the pieces they affect and put some of them
 * back in mid-test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/board/BlockGroupContainer.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/ScenePuzzleObjectManager.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/BlockParameter.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"

namespace {
namespace PieceTests {

using namespace Brevant::Scenes::Puzzle;
using Bomb = BlockItem::E_BombType;
using StageTests::Sound;

// Holds the tuning tables shared by the pieces and the two lists, flares and voices, into which
// their callbacks write. A test that checks a second event clears both lists first, because
// nothing here empties them between steps.
class BlockItemTest : public StageTests::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        table_ = std::make_shared<PuzzleParameter>();
        // In a row the first number is the level and the second the smallest group that reaches
        // it. A group of 5 is therefore level 1, a group of 10 still level 2, and a group of 11
        // level 3.
        table_->ChainLevelParams = {{0, 2, 0, 0},  {1, 5, 0, 0},  {2, 8, 0, 0},
                                    {3, 11, 0, 0}, {4, 15, 0, 0}, {5, 20, 0, 0}};
        auto values = std::make_shared<BlockParameter>();
        // The curve stays at 1 from start to end, so a flash has full strength at whatever moment
        // a test reads the face colour.
        values->brightCurve = Engine::Curve::Linear({{0.0f, 1.0f}, {1.0f, 1.0f}});
        values_ = values;
        // The hook is static and shared by all pieces, so each SetUp points it at the flares list
        // of the fixture now running.
        BlockItem::OnPlayChainEffect() = [this](Engine::Transform*, int32_t level) {
            flares.push_back(level);
        };
    }

    // Returns a piece that already sits in a group of its own. The tables and the voice callback
    // are assigned before the first update, and the position is set before the group is made, so
    // that later connecting starts from the final place.
    BlockItem* Piece(int32_t member, float x) {
        auto* object = Engine::SceneObject::Create("piece");
        object->AddComponent<Engine::PhysicsBody>();
        auto* piece = object->AddComponent<BlockItem>();
        piece->SetMemberID(member);
        piece->puzzleParam = table_;
        piece->blockParam = values_;
        piece->ActionPlaySdChara = [this](const std::string& bank, Sound::VoiceCuePreset cue,
                                          AnimStateReset::EMessageType,
                                          int32_t) { voices.emplace_back(bank, cue); };
        piece->SetPos(x, 0.0f);
        groups.AddNewGroup(piece);
        return piece;
    }

    // Lays out same-member pieces 50 apart, close enough to join, and merges their single groups
    // into one. The pieces come back in order of x, which lets tests pick the ends or the middle
    // by index.
    std::vector<BlockItem*> ChainOf(int count) {
        std::vector<BlockItem*> pieces;
        for (int i = 0; i < count; ++i) {
            pieces.push_back(Piece(3, static_cast<float>(i) * 50.0f));
        }
        // After a successful connection the index stays put, because the grown group may now reach
        // another one. It moves on only when nothing more joins, so the loop ends once the last
        // group has been tried without success.
        for (int32_t index = 0; index < groups.Count();) {
            index += groups.Connection(groups.Item(index)) ? 0 : 1;
        }
        return pieces;
    }

    // Plays one frame of 1/60 s for the given pieces without running the engine loop. Clearing is
    // a pass of its own before any OnUpdate, so a mark set by one piece's update is not wiped by
    // the clearing of a later piece in the same frame.
    static void StepPieces(const std::vector<BlockItem*>& pieces) {
        BlockItem::Update();
        for (BlockItem* piece : pieces) {
            piece->ClearBrightened();
        }
        for (BlockItem* piece : pieces) {
            piece->OnUpdate(1.0f / 60.0f);
        }
    }

    std::shared_ptr<PuzzleParameter> table_;
    std::shared_ptr<const BlockParameter> values_;
    BlockGroupContainer groups;
    std::vector<int32_t> flares;
    std::vector<std::pair<std::string, Sound::VoiceCuePreset>> voices;
};

TEST_F(BlockItemTest, BombRadiusFollowsSizeAndTheBombArea) {
    BlockItem* bomb = Piece(1, 0);
    EXPECT_EQ(bomb->GetDetonationRange(), 0.0f) << "only bombs explode";
    bomb->SetBomb(Bomb::eTime, false);
    EXPECT_FLOAT_EQ(bomb->GetDetonationRange(), 190.0f);
    // Growing multiplies the radius by 1.5, from 190 to 285, while the drawn scale becomes 1.6.
    // The area setting then multiplies the grown radius: 285 * 1.2 = 342.
    bomb->ToBig(true);
    EXPECT_FLOAT_EQ(bomb->GetDetonationRange(), 285.0f);
    EXPECT_FLOAT_EQ(bomb->GetTransform()->LocalScale().x, 1.6f)
        << "the piece grows by the big scale, not 1.5";
    AppData::SetBombExpandArea(1.2f);
    EXPECT_FLOAT_EQ(bomb->GetDetonationRange(), 342.0f);
}

TEST_F(BlockItemTest, ANewBombTakesNoTapForHalfASecond) {
    BlockItem* bomb = Piece(1, 0);
    bomb->SetBomb(Bomb::eNormal, false);
    EXPECT_FALSE(bomb->IsTachable());
    // The checks lie on both sides of the limit: 0.25 s after creation the bomb still refuses, and
    // two more quarter seconds bring it to 0.75 s.
    Frames(1, 0.25f);
    EXPECT_FALSE(bomb->IsTachable());
    Frames(2, 0.25f);
    EXPECT_TRUE(bomb->IsTachable());
}

TEST_F(BlockItemTest, AGroupJumpingFromLevelOneToThreeFlashesAndSpeaksOnce) {
    // Voices need this switch. ChainVoicesWaitForTheMusic leaves it alone and gets flares but no
    // voice.
    BlockItem::SetEnableSDEffect(true);
    std::vector<BlockItem*> pieces = ChainOf(5);
    StepPieces(pieces);
    EXPECT_EQ(flares, std::vector<int32_t>(5, 1)) << "level 1 at 5 pieces, one flare a piece";
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].first, "voice/Member3.acb");
    flares.clear();
    voices.clear();
    std::vector<BlockItem*> more;
    // Positions go on from 250 to 500 at the same spacing, so the six new pieces extend the first
    // five to a chain of 11.
    for (int i = 5; i < 11; ++i) {
        more.push_back(Piece(3, static_cast<float>(i) * 50.0f));
    }
    for (int32_t index = 0; index < groups.Count();) {
        index += groups.Connection(groups.Item(index)) ? 0 : 1;
    }
    pieces.insert(pieces.end(), more.begin(), more.end());
    ASSERT_EQ(pieces.front()->Group()->Blocks.size(), 11u);
    StepPieces(pieces);
    // The second step would double the list if the flash repeated: 11 entries mean that the group
    // flashed in one of the two frames and stayed quiet in the other.
    StepPieces(pieces);
    EXPECT_EQ(flares, std::vector<int32_t>(11, 3)) << "one flash of level 3 for the group, none for level 2";
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].second, Sound::VoiceCuePreset::CvChainC);
    EXPECT_EQ(pieces.front()->Group()->ChainLevel, 3);
    EXPECT_FLOAT_EQ(pieces.back()->FaceColor().r, values_->chainLv3.r) << "flashed to the level's colour";
}

TEST_F(BlockItemTest, AGroupThatGrowsLooksSurprisedForASecondWhileALonePieceKeepsItsFace) {
    const auto faces = [](BlockItem* piece) { piece->Face().SetFaces(FaceSprites(4), {100.0f, 100.0f}); };
    // Another member at x = 1000, while the chain ends at 200, so the merging in ChainOf leaves
    // this piece alone.
    BlockItem* lone = Piece(5, 1000.0f);
    faces(lone);
    // The reserved time of 0.01 s is shorter than one step of 1/60 s. If it ran for a lone piece,
    // the face would already be normal after the first StepPieces.
    lone->Face().ShowThen(BlockFace::FaceType::Face3, 0.01f, BlockFace::FaceType::Normal);
    std::vector<BlockItem*> pieces = ChainOf(5);
    for (BlockItem* piece : pieces) {
        faces(piece);
    }
    pieces.push_back(lone);
    StepPieces(pieces);
    EXPECT_EQ(lone->Face().ShownIndex(), 3) << "a lone piece's reserved face waits";
    EXPECT_EQ(pieces[0]->Face().ShownIndex(), 3) << "the new group size shows surprise";
    // The first step starts the surprise. After 59 more steps 59/60 s have passed and the face
    // still holds; the 60th completes the second and brings back face 0.
    for (int frame = 0; frame < 59; ++frame) {
        StepPieces(pieces);
    }
    EXPECT_EQ(pieces[0]->Face().ShownIndex(), 3);
    StepPieces(pieces);
    EXPECT_EQ(pieces[0]->Face().ShownIndex(), 0) << "normal again after a second";
    EXPECT_EQ(lone->Face().ShownIndex(), 3);
}

TEST_F(BlockItemTest, ChainVoicesWaitForTheMusic) {
    std::vector<BlockItem*> pieces = ChainOf(5);
    StepPieces(pieces);
    EXPECT_FALSE(flares.empty());
    EXPECT_TRUE(voices.empty());
}

TEST_F(BlockItemTest, AnErasedNormalPieceLeavesItsGroupAndWaitsHiddenForReuse) {
    MacaronManager::Initialize(nullptr, 0, MacaronManager::EPuzzleMode::Mission, 0);
    std::vector<BlockItem*> pieces = ChainOf(3);
    BlockItem* middle = pieces[1];
    // Keeps the group alive for the checks below, since the erased piece drops its own reference
    // to it.
    const auto group = middle->Group();
    middle->Damage(false);
    EXPECT_EQ(middle->Group(), nullptr);
    EXPECT_EQ(group->Blocks.size(), 2u);
    EXPECT_TRUE(middle->DistanceJoints().empty());
    EXPECT_FALSE(middle->Body()->Simulated());
    EXPECT_EQ(middle->BlockState(), BlockItem::State::Empty);
    EXPECT_EQ(ScenePuzzleObjectManager::Instance().Blocks.back(), middle);
    EXPECT_EQ(MacaronManager::Instance()->CounterValue(), 1);
    // With true the erase skips the macaron counter, which therefore stays at 1. The two remaining
    // pieces had still counted as one group although the piece between them was gone.
    pieces[0]->Damage(true);
    EXPECT_EQ(MacaronManager::Instance()->CounterValue(), 1) << "an erase may skip the macaron count";
    EXPECT_EQ(groups.Count(), 1);
    pieces[2]->Damage(false);
    EXPECT_EQ(groups.Count(), 0) << "the emptied group leaves the container";
    EXPECT_FALSE(ScenePuzzleObjectManager::Instance().IsBlockRecyclePossible())
        << "hidden less than 0.1 s ago";
}

// A recorded play is replayed after a road of another length, with the clock at another reading: a piece
// hidden six frames ago must be reusable whatever it reads, or the two plays part at the first refill.
TEST_F(BlockItemTest, APieceHiddenSixFramesAgoIsReusableWhateverTheClockReads) {
    MacaronManager::Initialize(nullptr, 0, MacaronManager::EPuzzleMode::Mission, 0);
    for (const double reading : {0.5, 39.1, 39.9, 1000.3}) {
        SCOPED_TRACE(reading);
        // Drops the pieces pooled under the previous reading, so that the answer depends only on
        // the piece hidden in this round.
        ScenePuzzleObjectManager::Destroy();
        // One long frame carries the clock to the wanted reading. The readings must rise,
        // otherwise the frame time would be negative.
        Frames(1, static_cast<float>(reading - Engine::Time::RealtimeSinceStartup()));
        std::vector<BlockItem*> pieces = ChainOf(3);
        pieces[0]->Damage(false);
        Frames(5);
        EXPECT_FALSE(ScenePuzzleObjectManager::Instance().IsBlockRecyclePossible()) << "five frames";
        Frames(1);
        EXPECT_TRUE(ScenePuzzleObjectManager::Instance().IsBlockRecyclePossible()) << "six frames";
    }
}

TEST_F(BlockItemTest, ATypeChangeTakesTheNewMembersScoreTheSkillValueAndTheFirstEdge) {
    // Member 7 scores 1234 and all others 50, so a score shows which member it was taken from.
    BlockItem::MemberScore() = [](int32_t memberId) { return memberId == 7 ? 1234 : 50; };
    BlockItem* piece =
        BlockItem::Create(3, *DrawnPieceTemplate("Block"), nullptr, {0.0f, 0.0f}, true, {}, {});
    EXPECT_EQ(piece->BaseScore(), 50);
    EXPECT_EQ(piece->AddSkillValue(), BlockItem::DefaultSkillValue);
    // Puts a fixed picture on the piece first, so that the later IsSpecial check sees a real
    // change.
    piece->SetSpliteImage(FaceSprites(1)[0], nullptr);

    piece->ChangeType(7, true, 2500, true);
    EXPECT_EQ(piece->MemberID(), 7);
    // 3 * 1234 = 3702. Init(7) further down returns to the plain 1234, so the factor belongs to
    // the type change and does not stick to a reused piece.
    EXPECT_EQ(piece->BaseScore(), 3702) << "three times the member's score";
    EXPECT_TRUE(piece->HasHighScoreAttr());
    EXPECT_EQ(piece->AddSkillValue(), 2500);
    EXPECT_TRUE(piece->IsCompatible());
    EXPECT_FALSE(piece->Face().IsSpecial()) << "the new member's faces replace the special one";
    EXPECT_EQ(piece->sprites.outline->GetColor(), (Engine::Color{0.1875f, 0.2f, 0.0f, 0.0f}));

    AppData::SetIsSkillViewerMode(true);
    piece->ChangeType(7, true, 1000, false);
    EXPECT_EQ(piece->BaseScore(), BlockItem::DefaultBaseScore) << "the skill preview has no members";
    // The mode is global and has to be off again before Init, which is expected to read the
    // member's score.
    AppData::SetIsSkillViewerMode(false);

    piece->Init(7);
    EXPECT_EQ(piece->BaseScore(), 1234);
    EXPECT_FALSE(piece->HasHighScoreAttr());
    EXPECT_FALSE(piece->IsCompatible());
    EXPECT_EQ(piece->AddSkillValue(), BlockItem::DefaultSkillValue);
    BlockItem::MemberScore() = nullptr;
    piece->Init(7);
    EXPECT_EQ(piece->BaseScore(), BlockItem::DefaultBaseScore) << "no score source";
}

TEST_F(BlockItemTest, AShortTouchTapsThePieceAndALongPressDoesNot) {
    std::vector<int32_t> tapped;
    BlockItem* piece = BlockItem::Create(3, *DrawnPieceTemplate("Block"), nullptr, {0.0f, 0.0f}, true,
                                         [&tapped](BlockItem& on) { tapped.push_back(on.ID()); }, {});
    piece->Touch().TouchBegin(0.1f);
    // The two touches differ only in this value, 0.3 against 0.4, so the long-press limit lies
    // between them. The list is read after Release, and the long press must leave it at one entry.
    piece->Touch().Press(0.3f);
    piece->Touch().Release();
    EXPECT_EQ(tapped, std::vector<int32_t>{piece->ID()});
    piece->Touch().TouchBegin(0.1f);
    piece->Touch().Press(0.4f);
    piece->Touch().Release();
    EXPECT_EQ(tapped.size(), 1u) << "held for the long-press time";
}

TEST_F(BlockItemTest, APieceMayBeAutoErasedFromItsAutoEraseAge) {
    BlockItem* piece = Piece(3, 0.0f);
    // Ages add up over updates: 1.5 s is too young, and 1.5 + 0.5 = 2 s is just old enough, so the
    // limit itself counts.
    piece->OnUpdate(1.5f);
    EXPECT_FALSE(piece->CanAutoDelete());
    piece->OnUpdate(0.5f);
    EXPECT_TRUE(piece->CanAutoDelete());
}

TEST_F(BlockItemTest, ABigMacaronTakesTwoHits) {
    MacaronManager::Initialize(nullptr, 0, MacaronManager::EPuzzleMode::Mission, 0);
    // Reports the spawn by hand, because this piece is turned into a macaron directly and not
    // created by a board. ExistsMacaron depends on it.
    MacaronManager::Instance()->NoticeMacaronSpawn();
    BlockItem* macaron = Piece(1, 0);
    // Takes the piece out of the group that Piece gave it, so the hits act on a macaron without a
    // group.
    groups.Clear();
    macaron->SetGroup(nullptr);
    macaron->SetMacaron(nullptr, true);
    EXPECT_EQ(macaron->MemberID(), BlockItem::MacaronMemberId);
    EXPECT_FALSE(macaron->EnableDestroy());
    // The mark is set on purpose: a hit that the macaron survives must clear it again, or the
    // second hit could not be told from one on a spent piece.
    macaron->SetAfterDelete(true);
    macaron->Damage(false);
    EXPECT_EQ(macaron->Durability(), 1);
    EXPECT_FALSE(macaron->AfterDelete());
    EXPECT_TRUE(MacaronManager::Instance()->ExistsMacaron());
    macaron->Damage(false);
    EXPECT_FALSE(MacaronManager::Instance()->ExistsMacaron());
    EXPECT_EQ(MacaronManager::Instance()->DestroyCount(), 1);
}

// The fan push: whatever a piece was doing, it moves off by the push alone; only a normal piece spins.
TEST_F(BlockItemTest, APushStartsFromStandstillAndSpinsOnlyNormalPieces) {
    struct Case {
        const char* kind;
        void (*make)(BlockItem&);
        bool spins;
    };
    const Case cases[] = {
        {"normal", [](BlockItem&) {}, true},
        {"bomb", [](BlockItem& piece) { piece.SetBomb(Bomb::eNormal, false); }, false},
        {"macaron", [](BlockItem& piece) { piece.SetMacaron(nullptr, false); }, false},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        // Pieces stand 400 apart with a radius of 50, which leaves a gap of 300, so they cannot
        // touch and disturb each other's velocity.
        BlockItem* piece = Piece(2, x += 400.0f);
        c.make(*piece);
        piece->GetSceneObject()->AddComponent<Engine::CircleShape>()->SetRadius(50.0f);
        Frames(1);  // the body joins the world on its first frame
        Engine::PhysicsBody* body = piece->Body();
        // Without gravity, any vertical speed left at the end can only come from the motion before
        // the push.
        body->SetGravityScale(0.0f);
        body->SetVelocity({-500.0f, 300.0f});
        body->SetAngularVelocity(45.0f);

        piece->AddForce({2000.0f, 0.0f}, 90.0f);
        // Kinds that do not spin keep their earlier 45; the push neither adds to it nor resets it.
        EXPECT_FLOAT_EQ(body->AngularVelocity(), c.spins ? 90.0f : 45.0f) << c.kind;
        Frames(2);
        EXPECT_GT(body->Velocity().x, 0.0f) << c.kind << ": the push moves it";
        EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-3f) << c.kind << ": the old motion is gone";
    }
}

}  // namespace PieceTests
}  // namespace
