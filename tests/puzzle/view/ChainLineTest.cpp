/*
 * Checks how the view turns groups of linked pieces into line objects and outline colours. A test
 * places pieces, calls MergeAll so that neighbours form groups with links, then has the view draw
 * and reads the result back from the view's line list and the pieces' outlines. Lines are pooled:
 * list entries outlive the links they were made for, so an entry has to be judged by its enabled
 * state and not by its presence. The view carries its pool from one draw to the next within a
 * test, which several tests rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/WorldLine.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace {
namespace ChainLineTests {

using namespace Brevant::Scenes::Puzzle;

class ChainLineTest : public ViewTests::ViewFixture {
protected:
    // The length of the line list is the size of the pool, not what is on screen, so this counts
    // enabled renderers. Three entries with two spare give 1.
    int32_t DrawnLines() const {
        int32_t drawn = 0;
        for (const LineData& entry : view->LineDataList()) {
            drawn += entry.lineRender->Enabled() ? 1 : 0;
        }
        return drawn;
    }

    // Refreshes links and outlines from the same groups, so that a test can compare both after a
    // single change.
    void Draw() {
        view->DrawChainLine(groups);
        view->DrawBlockEdge(groups);
    }
};

// The cases fit (18 - length) / 10 held between 0 and 1: a length of 13 gives 5 / 10 = 0.5, and 40
// would give -2.2 but must show 0. The line's colour is data here: green carries the fade and red
// the tier's texture position, while blue and alpha stay 0.
TEST_F(ChainLineTest, TheFadeOfALinkFallsWithItsLength) {
    struct Case {
        float length;
        float g;
    };
    for (const Case c : {Case{8.0f, 1.0f}, Case{13.0f, 0.5f}, Case{18.0f, 0.0f}, Case{40.0f, 0.0f}}) {
        // Without this the pair of the previous case would still be grouped and entry 0 could
        // belong to it. The view's pool is kept, so entry 0 must be fully refreshed for the new
        // length.
        groups.Clear();
        Piece(101, 0.0f, 0.0f);
        Piece(101, c.length, 0.0f);
        MergeAll();
        view->DrawChainLine(groups);
        const Engine::WorldLine& line = *view->LineDataList()[0].lineRender;
        EXPECT_NEAR(line.StartColor().g, c.g, 1e-5f) << c.length;
        EXPECT_NEAR(line.EndColor().g, c.g, 1e-5f) << c.length;
        EXPECT_FLOAT_EQ(line.StartColor().r, BlockDefine::EdgeLineTexPos::Lv1) << "a pair is tier 1";
        EXPECT_FLOAT_EQ(line.StartColor().b, 0.0f);
        EXPECT_FLOAT_EQ(line.StartColor().a, 0.0f);
    }
}

TEST_F(ChainLineTest, ALinkIsATwoPointWorldLineInFrontOfItsPiecesWithATriggerOfItsLocalLength) {
    PuzzleOptions::Current().SetLineWidth(40.0f);
    // With the board off the origin, line ends given in board coordinates would no longer match
    // the pieces' world positions.
    board->GetTransform()->SetPosition({1000.0f, 0.0f, 0.0f});
    BlockItem* a = Piece(101, 0.0f, 0.0f);
    // Offsets of 30 and 40 make the distance a whole number, sqrt(900 + 1600) = 50, which the
    // trigger's width is compared with below.
    BlockItem* b = Piece(101, 30.0f, 40.0f);
    MergeAll();
    view->DrawChainLine(groups);

    ASSERT_EQ(view->LineDataList().size(), 1u);
    const LineData& entry = view->LineDataList()[0];
    const Engine::WorldLine& line = *entry.lineRender;
    EXPECT_TRUE(line.UseWorldSpace());
    ASSERT_EQ(line.PositionCount(), 2);
    const Engine::Vec3 ends[] = {line.Positions()[0], line.Positions()[1]};
    const BlockLine& link = *GroupOf(a).Lines[0];
    for (int end = 0; end < 2; ++end) {
        // The ends are matched through the link's own ElementA and ElementB, because the merge
        // decides which piece comes first.
        const Engine::Vec3 piece = (end == 0 ? link.ElementA : link.ElementB)->Position();
        EXPECT_FLOAT_EQ(ends[end].x, piece.x);
        EXPECT_FLOAT_EQ(ends[end].y, piece.y);
        EXPECT_FLOAT_EQ(ends[end].z, piece.z - 1.0f) << "one unit towards the viewer";
    }
    EXPECT_FLOAT_EQ(line.StartWidth(), 40.0f);
    EXPECT_FLOAT_EQ(line.EndWidth(), 40.0f);
    EXPECT_EQ(line.SortingOrder(), 99);
    EXPECT_EQ(entry.trans->GetSceneObject()->Tag(), "BlockLine");
    EXPECT_EQ(entry.trans->GetSceneObject()->Layer(), Engine::Layers::NameToLayer("Line"));
    EXPECT_EQ(entry.trans->Parent(), view->_lineObjTrans.Get());
    EXPECT_TRUE(entry.collider->IsTrigger());
    EXPECT_FLOAT_EQ(entry.collider->Size().x, 50.0f) << "the pieces' local distance";
    EXPECT_FLOAT_EQ(entry.collider->Size().y, BlockDefine::LineColSize);
    const Engine::Vec3 middle = entry.trans->Position();
    EXPECT_FLOAT_EQ(middle.x, (ends[0].x + ends[1].x) * 0.5f);
    EXPECT_FLOAT_EQ(middle.y, (ends[0].y + ends[1].y) * 0.5f);
    // The cross product near 0 shows that the two directions are parallel, and the positive dot
    // product rules out a line turned by half a circle. With a link 50 long, the tolerance of 0.5
    // allows a sine of 0.01, about half a degree.
    const Engine::Vec3 along = entry.trans->Rotation() * Engine::Vec3{1.0f, 0.0f, 0.0f};
    const Engine::Vec3 toB = ends[1] - ends[0];
    EXPECT_NEAR(along.x * toB.y - along.y * toB.x, 0.0f, 0.5f) << "turned along the link";
    EXPECT_GT(along.x * toB.x + along.y * toB.y, 0.0f);
    (void)b;
}

// A row of three gives two links, the pair one and the single piece none, so three lines.
// Numbering restarts in each group: Line_0 and Line_1, then Line_0 again, so a name can't identify
// a line.
TEST_F(ChainLineTest, SpareLinesAreHiddenWithTheirTriggersOffAndNewOnesAreNamedByTheirLinkIndex) {
    Row(101, 3, 0.0f, 0.0f);
    Row(102, 2, 0.0f, 400.0f);
    Piece(103, 0.0f, -400.0f);
    MergeAll();
    view->DrawChainLine(groups);
    ASSERT_EQ(view->LineDataList().size(), 3u) << "a group of one draws no line";
    std::vector<std::string> names;
    for (const LineData& entry : view->LineDataList()) {
        names.push_back(entry.trans->GetSceneObject()->Name());
    }
    EXPECT_EQ(std::count(names.begin(), names.end(), "Line_0"), 2) << "names repeat across groups";
    EXPECT_EQ(std::count(names.begin(), names.end(), "Line_1"), 1);

    // Hides both links of the row of three. Lines are handed out from the front on each draw, so
    // the pair's link moves to entry 0, and entries 1 and 2 become the spare ones.
    for (const auto& link : GroupOf(groups.Item(0)->Blocks[0]).Lines) {
        link->IsVisible = false;
    }
    view->DrawChainLine(groups);
    EXPECT_EQ(view->LineDataList().size(), 3u) << "the pool never shrinks";
    EXPECT_EQ(DrawnLines(), 1);
    for (size_t entry = 1; entry < 3; ++entry) {
        EXPECT_FALSE(view->LineDataList()[entry].lineRender->Enabled()) << entry;
        EXPECT_FALSE(view->LineDataList()[entry].collider->Enabled()) << entry;
    }
}

// While a group is being deleted, its colours are left to whoever last set them, but the line ends
// still follow the pieces.
TEST_F(ChainLineTest, ADeletingGroupKeepsLastFramesLookAndLoosePiecesAreNotTouched) {
    std::vector<BlockItem*> erased = Row(101, 2, 0.0f, 0.0f, 8.0f);
    BlockItem* loose = Piece(102, 0.0f, 600.0f);
    MergeAll();
    Draw();
    const Engine::Color before = view->LineDataList()[0].lineRender->StartColor();

    // GroupOf hands out a const reference, and the state has to be changed on the group itself,
    // not on a copy.
    BlockGroup& group = const_cast<BlockGroup&>(GroupOf(erased[0]));
    group.State = BlockGroup::EState::Deleting;
    // The pair started 8 apart with a fade of 1. At 17 apart a refresh would give (18 - 17) / 10 =
    // 0.1, so an unchanged colour proves that none took place.
    erased[1]->SetPos(17.0f, 0.0f);
    // A colour that drawing would overwrite serves as a marker: if it survives the next Draw, the
    // outline was skipped. The loose piece gets a marker of its own below, after it has left its
    // group.
    erased[0]->sprites.outline->SetColor({0.9f, 0.9f, 0.9f, 0.9f});
    groups.RemoveItem(loose);
    loose->sprites.outline->SetColor({0.3f, 0.3f, 0.3f, 0.3f});
    Draw();

    EXPECT_TRUE(view->LineDataList()[0].lineRender->Enabled()) << "its links still show";
    EXPECT_EQ(view->LineDataList()[0].lineRender->StartColor(), before) << "not refreshed";
    const std::vector<Engine::Vec3>& ends = view->LineDataList()[0].lineRender->Positions();
    EXPECT_FLOAT_EQ(std::max(ends[0].x, ends[1].x), 17.0f) << "but it follows its pieces";
    EXPECT_EQ(Edge(erased[0]), (Engine::Color{0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(Edge(loose), (Engine::Color{0.3f, 0.3f, 0.3f, 0.3f}));
}

// Red holds the tier's texture position and green its size, so both must change together. The line
// has to agree with the outline, because both show the size of the same group.
TEST_F(ChainLineTest, OutlinesShowTheTierOfTheGroupsSize) {
    struct Case {
        int32_t pieces;
        float texPos;
        float size;
    };
    using Tex = BlockDefine::EdgeLineTexPos;
    using Size = BlockDefine::EdgeLineSize;
    for (const Case c : {Case{1, Tex::Lv0, Size::Lv0}, Case{2, Tex::Lv1, Size::Lv1}, Case{5, Tex::Lv2, Size::Lv2},
                         Case{8, Tex::Lv3, Size::Lv3}, Case{11, Tex::Lv4, Size::Lv4}, Case{15, Tex::Lv5, Size::Lv5},
                         Case{20, Tex::Lv6, Size::Lv6}}) {
        groups.Clear();
        std::vector<BlockItem*> row = Row(101, c.pieces, 0.0f, 0.0f);
        MergeAll();
        ASSERT_EQ(GroupOf(row[0]).Blocks.size(), static_cast<size_t>(c.pieces));
        view->DrawBlockEdge(groups);
        for (const BlockItem* piece : row) {
            EXPECT_FLOAT_EQ(Edge(piece).r, c.texPos) << c.pieces;
            EXPECT_FLOAT_EQ(Edge(piece).g, c.size) << c.pieces;
        }
        view->DrawChainLine(groups);
        // The first case is a single piece, which has no link. The list is still empty then, so
        // reading entry 0 would run past its end.
        if (c.pieces > 1) {
            EXPECT_FLOAT_EQ(view->LineDataList()[0].lineRender->StartColor().r, c.texPos)
                << "the line shows the same tier";
        }
    }
}

// The item adds one to the count from the first threshold on: 4 counts as 5 and 19 as 20, but 1
// stays 1, so a lone piece doesn't begin to look linked.
TEST_F(ChainLineTest, WithTheBombUpItemLooksStepUpOnePieceEarlierFromTheFirstThreshold) {
    PuzzleOptions::Current().SetEnableBombCreateNum(10);
    view->Init({});
    ASSERT_TRUE(view->IsChainItemUse());
    std::vector<BlockItem*> four = Row(101, 4, 0.0f, 0.0f);
    BlockItem* one = Piece(102, 0.0f, 600.0f);
    MergeAll();
    Draw();
    EXPECT_FLOAT_EQ(Edge(four[0]).g, BlockDefine::EdgeLineSize::Lv2) << "4 pieces look like 5";
    EXPECT_FLOAT_EQ(view->LineDataList()[0].lineRender->StartColor().r, BlockDefine::EdgeLineTexPos::Lv2);
    EXPECT_FLOAT_EQ(Edge(one).g, BlockDefine::EdgeLineSize::Lv0) << "below L0 the count is unchanged";
    EXPECT_EQ(view->calcChainCountBySkillAndItem(1), 1);
    EXPECT_EQ(view->calcChainCountBySkillAndItem(19), 20);
}

// The board finds a tap on a link through the physics point query on the "Line" layer.
TEST_F(ChainLineTest, APointOnALinksMiddleFindsThatLinksTriggerAndASpareLineIsNeverHit) {
    // Merged first, so its link takes entry 0 and the far pair's link entry 1; the checks below
    // tell the triggers apart by these indexes.
    std::vector<BlockItem*> near = Row(101, 2, -200.0f, 0.0f, 100.0f);
    std::vector<BlockItem*> far = Row(102, 2, 200.0f, 300.0f, 100.0f);
    MergeAll();
    view->DrawChainLine(groups);
    Frames(1);
    const uint32_t lines = Engine::Layers::GetMask({"Line"});
    // The point lies 20 above the middle, so it tests the trigger's breadth as well as its place.
    // For the far pair it is (250, 320) at first.
    const auto middleOf = [](const std::vector<BlockItem*>& pair) {
        const Engine::Vec3 m = (pair[0]->Position() + pair[1]->Position()) * 0.5f;
        return Engine::Vec2{m.x, m.y + 20.0f};
    };
    const Engine::PhysicsShape* hit = Engine::PhysicsWorld::OverlapPoint(middleOf(far), lines);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, view->LineDataList()[1].collider);
    EXPECT_EQ(Engine::PhysicsWorld::OverlapPoint(middleOf(near), lines), view->LineDataList()[0].collider);
    EXPECT_EQ(Engine::PhysicsWorld::OverlapPoint({0.0f, 150.0f}, lines), nullptr) << "between the links";

    // Kept by value before the move. Afterwards the same formula gives (250, 530), and the old
    // point must no longer hit anything.
    const Engine::Vec2 before = middleOf(far);
    far[0]->SetPos(200.0f, 500.0f);
    far[1]->SetPos(300.0f, 520.0f);
    view->DrawChainLine(groups);
    Frames(1);
    EXPECT_EQ(Engine::PhysicsWorld::OverlapPoint(middleOf(far), lines), view->LineDataList()[1].collider)
        << "the trigger follows a link that moved";
    EXPECT_EQ(Engine::PhysicsWorld::OverlapPoint(before, lines), nullptr);

    // The pieces stay where they are and just the link is hidden, so the same point that hit a
    // moment ago must now miss.
    for (const auto& link : GroupOf(far[0]).Lines) {
        link->IsVisible = false;
    }
    view->DrawChainLine(groups);
    Frames(1);
    EXPECT_EQ(Engine::PhysicsWorld::OverlapPoint(middleOf(far), lines), nullptr) << "a spare line takes no tap";
}

TEST_F(ChainLineTest, DisposeForgetsTheLinesWhichStayWithTheSceneAndDeleteDestroysThem) {
    Row(101, 2, 0.0f, 0.0f);
    MergeAll();
    view->DrawChainLine(groups);
    // The pointer has to be taken before Dispose, which empties the list and leaves no other way
    // to reach the object.
    Engine::SceneObject* line = view->LineDataList()[0].trans->GetSceneObject();
    view->Dispose();
    EXPECT_TRUE(view->LineDataList().empty());
    Frames(1);
    EXPECT_FALSE(line->IsDestroyRequested());

    view->DrawChainLine(groups);
    Engine::SceneObject* second = view->LineDataList()[0].trans->GetSceneObject();
    EXPECT_NE(second, line) << "a forgotten line is not reused";
    // Unlike Dispose, this also asks for the objects to be destroyed. The flag is read with no
    // frame in between, while the object can still be looked at.
    view->DeleteChainLine();
    EXPECT_TRUE(view->LineDataList().empty());
    EXPECT_TRUE(second->IsDestroyRequested());
}

}  // namespace ChainLineTests
}  // namespace
