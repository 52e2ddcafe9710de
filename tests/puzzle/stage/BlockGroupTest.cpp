/*
 * Checks how pieces of the board form groups and how groups come apart. Two structures must stay
 * in step: the lines of a group record which pieces are linked, and the distance joints on the
 * pieces, here called ropes, hold them together physically. Merging adds both, and removing a
 * piece relinks its neighbours in both. Most tests place pieces in groups of their own, run the
 * merge walk and then compare lines, ropes and group count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/physics/DistanceJoint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/board/BlockGroupContainer.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace {
namespace GroupTests {

using namespace Brevant::Scenes::Puzzle;

class BlockGroupTest : public StageTests::StageFixture {
protected:
    // A normal piece of the member at (x, y) on the board, in a group of its own.
    BlockItem* Piece(int32_t member, float x, float y) {
        auto* object = Engine::SceneObject::Create("piece", board_->GetTransform());
        object->AddComponent<Engine::PhysicsBody>();
        auto* piece = object->AddComponent<BlockItem>();
        piece->SetMemberID(member);
        piece->SetPos(x, y);
        groups.AddNewGroup(piece);
        return piece;
    }

    // The board's merge walk: the same index again after a merge, the next one otherwise.
    void MergeAll() {
        // The walk ends because each round either merges, which lowers the count, or moves the
        // index on. Retrying matters since a grown group reaches further: with pieces at 0, 100
        // and 200 and a reach of 115, the first gets to the third only through the second.
        for (int32_t index = 0; index < groups.Count();) {
            if (!groups.Connection(groups.Item(index))) {
                ++index;
            }
        }
    }

    static bool Linked(const BlockGroup& group, const BlockItem* a, const BlockItem* b) {
        for (const auto& line : group.Lines) {
            // A line has no direction, so the order of the two arguments doesn't matter.
            if (line->Touches(a) && line->Other(a) == b) {
                return true;
            }
        }
        return false;
    }

    // Whether a switched-on rope holds the two pieces, on either of them.
    static bool Roped(const BlockItem* a, const BlockItem* b) {
        const auto holds = [](const BlockItem* on, const BlockItem* toward) {
            for (const Engine::DistanceJoint* joint : on->DistanceJoints()) {
                // Joints that are switched off may stay on the object for reuse, so finding one
                // toward the other body isn't enough.
                if (joint->Enabled() && joint->ConnectedBody() == toward->Body()) {
                    return true;
                }
            }
            return false;
        };
        return holds(a, b) || holds(b, a);
    }

    // Built with the fixture object, before SetUp runs, and used as the parent of the pieces.
    Engine::SceneObject* board_ = Engine::SceneObject::Create("board");
    BlockGroupContainer groups;
};

TEST_F(BlockGroupTest, LonePiecesMergeStrictlyInsideTheLinkDistance) {
    struct Case {
        float apart;
        float expand;
        bool merged;
    };
    // The reach is 115 times the expansion rate, and the limit itself is outside: at rate 2 it is
    // 230, so 229 merges and 230 does not.
    for (const Case c : {Case{114.9f, 1.0f, true}, Case{115.0f, 1.0f, false}, Case{229.0f, 2.0f, true},
                         Case{230.0f, 2.0f, false}}) {
        // Drops the groups of the case before, so the count covers the two new pieces alone.
        groups.Clear();
        AppData::SetExpConnectDistance(c.expand);
        BlockItem* a = Piece(1, 0.0f, 0.0f);
        BlockItem* b = Piece(1, c.apart, 0.0f);
        MergeAll();
        EXPECT_EQ(a->Group() == b->Group(), c.merged) << c.apart << " at " << c.expand;
        EXPECT_EQ(groups.Count(), c.merged ? 1 : 2);
    }
}

TEST_F(BlockGroupTest, LinkKindsFollowTheCrossMemberFlag) {
    struct Case {
        int32_t memberB;
        bool flagA, flagB, merged;
    };
    // The flags of both pieces must agree. With both off the members must match, with both on any
    // pair links, and with one on even two pieces of the same member stay apart. At a distance of
    // 50 reach plays no part.
    for (const Case c :
         {Case{1, false, false, true}, Case{1, true, false, false}, Case{2, false, false, false},
          Case{2, true, false, false}, Case{2, true, true, true}, Case{1, true, true, true}}) {
        groups.Clear();
        BlockItem* a = Piece(1, 0.0f, 0.0f);
        BlockItem* b = Piece(c.memberB, 50.0f, 0.0f);
        a->SetAllowDiffTypeConnect(c.flagA);
        b->SetAllowDiffTypeConnect(c.flagB);
        MergeAll();
        EXPECT_EQ(a->Group() == b->Group(), c.merged) << c.memberB << c.flagA << c.flagB;
    }
}

TEST_F(BlockGroupTest, AMergeLinksTheReachingPairAndRopesEachLinkOnItsLessLinkedEnd) {
    BlockItem* a = Piece(1, 0, 0);
    BlockItem* b = Piece(1, 100, 0);
    BlockItem* c = Piece(1, 200, 0);
    MergeAll();
    const BlockGroup& group = *a->Group();
    ASSERT_EQ(groups.Count(), 1);
    EXPECT_EQ(group.Blocks.size(), 3u);
    // The outer pieces are 200 apart and out of reach, so three pieces give two links and not
    // three.
    EXPECT_EQ(group.Lines.size(), 2u);
    EXPECT_TRUE(Linked(group, a, b));
    EXPECT_TRUE(Linked(group, b, c));
    EXPECT_TRUE(Roped(a, b));
    EXPECT_TRUE(Roped(b, c));
    EXPECT_TRUE(b->DistanceJoints().empty())
        << "the middle piece has more links, so its ropes sit on the ends";
    EXPECT_FLOAT_EQ(a->DistanceJoints().front()->Distance(), 11.5f);
    // The joint limits only the greatest distance, so linked pieces can still move closer
    // together.
    EXPECT_TRUE(a->DistanceJoints().front()->MaxDistanceOnly());
}

TEST_F(BlockGroupTest, RemovingTheMiddleOfAChainLinksItsEnds) {
    BlockItem* a = Piece(1, 0, 0);
    BlockItem* b = Piece(1, 100, 0);
    BlockItem* c = Piece(1, 200, 0);
    MergeAll();
    // Taken before the removal and from a piece that stays, because the removed piece loses its
    // group.
    const auto group = a->Group();
    // The result is false here, where two pieces remain in the group.
    EXPECT_FALSE(groups.RemoveItem(b));
    EXPECT_EQ(b->Group(), nullptr);
    ASSERT_EQ(group->Blocks.size(), 2u);
    EXPECT_NE(std::find(group->Blocks.begin(), group->Blocks.end(), a), group->Blocks.end());
    EXPECT_NE(std::find(group->Blocks.begin(), group->Blocks.end(), c), group->Blocks.end());
    ASSERT_EQ(group->Lines.size(), 1u);
    // The ends are 200 apart, beyond the reach of 115, yet they are linked: relinking after a
    // removal ignores the link distance and so keeps the group in one piece.
    EXPECT_TRUE(Linked(*group, a, c));
    EXPECT_TRUE(Roped(a, c));
    EXPECT_FALSE(Roped(a, b));
    EXPECT_FALSE(Roped(b, c));
    EXPECT_EQ(c->Group(), group);
}

TEST_F(BlockGroupTest, ThreeNeighboursAreRelinkedNearestFirst) {
    BlockItem* hub = Piece(1, 0, 0);
    Piece(1, 100, 0);
    Piece(1, -100, 0);
    Piece(1, 0, 100);
    MergeAll();
    // The neighbours are at least 141 apart, so the hub holds all three links, and its group has
    // to be fetched before it is removed.
    const auto group = hub->Group();
    ASSERT_EQ(group->Blocks.size(), 4u);
    std::vector<BlockItem*> inLinkOrder;
    for (const auto& line : group->Lines) {
        // The order is recorded now because relinking starts from the hub's first neighbour, and
        // the hub's lines are gone after the removal.
        inLinkOrder.push_back(line->Other(hub));
    }
    ASSERT_EQ(inLinkOrder.size(), 3u);
    groups.RemoveItem(hub);
    // The first neighbour links to the nearer of the other two, then those two link.
    BlockItem* first = inLinkOrder[0];
    BlockItem* second = inLinkOrder[1];
    BlockItem* third = inLinkOrder[2];
    const auto distance = [](const BlockItem* x, const BlockItem* y) {
        const float dx = x->LocalPosition().x - y->LocalPosition().x;
        const float dy = x->LocalPosition().y - y->LocalPosition().y;
        // Squared distances suffice for a comparison: opposite neighbours give 40000 and adjacent
        // ones 20000.
        return dx * dx + dy * dy;
    };
    // On a tie the earlier neighbour wins. If the order is right, left, top, then top is nearer to
    // right (20000 against 40000), and the left and top pair joins the rest.
    BlockItem* nearer = distance(first, second) <= distance(first, third) ? second : third;
    ASSERT_EQ(group->Lines.size(), 2u);
    EXPECT_TRUE(Linked(*group, first, nearer));
    EXPECT_TRUE(Linked(*group, second, third));
    EXPECT_TRUE(Roped(first, nearer));
    EXPECT_TRUE(Roped(second, third));
    EXPECT_TRUE(group->Lines[0]->IsVisible);
}

TEST_F(BlockGroupTest, ReconnectionSplitsOffTheMinorityMember) {
    struct Case {
        std::vector<int32_t> members;
        int32_t splitOff;
        int32_t groupsAfter;
    };
    // The rarest member leaves, and each of its pieces gets a group of its own: two 8s beside five
    // 7s make 1 + 2 = 3 groups. On a tie the member that comes first in the group goes, so 7
    // leaves and 1 + 3 = 4. A group with a single member reports 0 and stays whole.
    for (const Case& c : {Case{{7, 7, 7, 7, 7, 8, 8}, 8, 3}, Case{{7, 7, 7, 8, 8, 8}, 7, 4},
                          Case{{7, 7, 7, 8, 8, 8, 9}, 9, 2}, Case{{7, 7, 7}, 0, 1}}) {
        groups.Clear();
        std::vector<BlockItem*> pieces;
        for (size_t i = 0; i < c.members.size(); ++i) {
            pieces.push_back(Piece(c.members[i], static_cast<float>(i) * 10.0f, 0.0f));
            // Without the flag on every piece the 7s and 8s could not share a group.
            pieces.back()->SetAllowDiffTypeConnect(true);
        }
        // Each piece joins the group of the one before, so the group holds them in the order made.
        for (size_t i = 1; i < pieces.size(); ++i) {
            std::vector<BlockItem*> joining{pieces[i]};
            groups.NearestConnection(joining);
        }
        ASSERT_EQ(groups.Count(), 1);
        const auto mixed = pieces.front()->Group();
        EXPECT_EQ(mixed->GetMinorityMemberMstId(), c.splitOff);
        groups.Reconnection(mixed->GroupId());
        EXPECT_EQ(groups.Count(), c.groupsAfter);
        for (BlockItem* piece : pieces) {
            // The pieces that stay keep the same group object; only the minority is moved out.
            EXPECT_EQ(piece->Group() == mixed, piece->MemberID() != c.splitOff);
        }
    }
}

TEST_F(BlockGroupTest, ForcedMergeJoinsTheNearestLinkableGroupAtAnyDistance) {
    BlockItem* a = Piece(1, 0, 0);
    BlockItem* far = Piece(1, 900, 0);
    BlockItem* nearer = Piece(1, 600, 0);
    // The closest piece by far, but of another member and without the cross-member flag, so it
    // must be passed over.
    BlockItem* other = Piece(2, 10, 0);
    std::vector<BlockItem*> items{a};
    // The link distance is not applied: the piece at 600 is far beyond 115 and is still chosen
    // over the one at 900. Pieces that found a group are taken out of the list.
    groups.NearestConnection(items);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(a->Group(), nearer->Group());
    EXPECT_NE(a->Group(), far->Group());
    EXPECT_NE(a->Group(), other->Group());
    EXPECT_EQ(groups.Count(), 3);
}

TEST_F(BlockGroupTest, SizesStatesAndIds) {
    EXPECT_EQ(groups.GetMaxChain(), 0);
    std::vector<BlockItem*> pieces;
    for (int i = 0; i < 11; ++i) {
        pieces.push_back(Piece(1, static_cast<float>(i) * 50.0f, 0.0f));
    }
    // Changes the last of the eleven before the walk, which leaves a chain of exactly ten.
    pieces[10]->SetMemberID(2);
    MergeAll();
    const auto group = pieces.front()->Group();
    EXPECT_EQ(groups.GetMaxChain(), 10);
    EXPECT_FALSE(group->IsBombSize());
    // The threshold is read when asked, and a size equal to it counts, so ten pieces now make a
    // bomb.
    PuzzleOptions::Current().SetEnableBombCreateNum(10);
    EXPECT_TRUE(group->IsBombSize());
    group->ChangeStateDeleting();
    EXPECT_TRUE(group->IsDeleting());
    EXPECT_FLOAT_EQ(pieces[3]->Alpha(), 0.8f);
    EXPECT_EQ(pieces[3]->BlockState(), BlockItem::State::Delete);
    // Hides the lines that touch this piece and leaves the others visible.
    group->LineDisable(pieces[1]);
    for (const auto& line : group->Lines) {
        EXPECT_EQ(line->IsVisible, !line->Touches(pieces[1]));
    }

    // Ids are counted up before use and start over at 0 before reaching the largest value. From
    // 2147483645 the next three are 2147483646, 0 and 1, so the counter doesn't overflow.
    BlockGroup::SetNextGroupId(std::numeric_limits<int32_t>::max() - 2);
    std::vector<int32_t> ids;
    for (int i = 0; i < 3; ++i) {
        ids.push_back(Piece(3, 0, 5000.0f * static_cast<float>(i + 1))->Group()->GroupId());
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{std::numeric_limits<int32_t>::max() - 1, 0, 1}));
}

TEST_F(BlockGroupTest, RopesAreSwitchedOffAndReusedAndFoundFromEitherEnd) {
    BlockItem* a = Piece(1, 0, 0);
    BlockItem* b = Piece(1, 500, 0);
    // Connect puts the joint on the piece it is called on, here b, whatever the distance.
    b->Connect(*a);
    a->Disconnect(b, false);
    EXPECT_TRUE(Roped(a, b)) << "not recursive: the joint on the other end stays";
    a->Disconnect(b, true);
    EXPECT_FALSE(Roped(a, b));
    // Counted while the joint is switched off, so an equal count after the next Connect means no
    // second component was added.
    const auto before = b->GetSceneObject()->GetComponents<Engine::DistanceJoint>().size();
    b->Connect(*a);
    EXPECT_EQ(b->GetSceneObject()->GetComponents<Engine::DistanceJoint>().size(), before)
        << "a switched-off joint is reused";
    EXPECT_TRUE(Roped(a, b));
    // A null partner stands for all of them: the piece drops each rope it carries.
    b->Disconnect(nullptr, false);
    EXPECT_FALSE(Roped(a, b));
    EXPECT_TRUE(b->DistanceJoints().empty());
}

}  // namespace GroupTests
}  // namespace
