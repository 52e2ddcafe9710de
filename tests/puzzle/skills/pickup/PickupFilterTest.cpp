/*
 * Checks the pick-up filters one at a time: shapes, random draws, ranking by member, bitmaps,
 * member lists and sorting. The filters work on plain lists of pieces, so no board is needed; the
 * fixture builds each piece with a body, a circle collider and a group of its own. A piece's place
 * in the list matters as much as its position, because many results keep the list's order or use
 * it to break ties. Exact positions and small radii put the pieces just inside or just outside a
 * limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/skills/pickup/PickupFilter.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockGroupContainer.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {
namespace PickupFilterTests {

using namespace Brevant::Scenes::Puzzle;
using Pieces = PickupFilter::Pieces;
using Sort = PickupFilter::ESortType;

class PickupFilterTest : public TestSupport::EngineFixture {
protected:
    // A free piece of the member with a collider of the radius, alone in its group.
    BlockItem* Piece(int32_t member, float x, float y, float radius = 10.0f) {
        auto* object = Engine::SceneObject::Create("piece");
        object->AddComponent<Engine::PhysicsBody>();
        auto* collider = object->AddComponent<Engine::CircleShape>();
        auto* piece = object->AddComponent<BlockItem>();
        piece->Init(member);
        collider->SetRadius(radius);
        piece->SetPos(x, y);
        // Link and the preference for lone pieces both work on a piece's group, so each piece
        // needs one from the start.
        groups.AddNewGroup(piece);
        return piece;
    }

    // Links the pieces into the first one's group.
    static void Link(const Pieces& pieces) {
        // Starts at the second piece, as the first already belongs to the group; a list of one or
        // none is left as it is.
        for (size_t i = 1; i < pieces.size(); ++i) {
            pieces.front()->Group()->BlockAdd(pieces[i]);
        }
    }

    static std::vector<float> Xs(const Pieces& pieces) {
        std::vector<float> xs;
        for (const BlockItem* piece : pieces) {
            xs.push_back(piece->LocalPosition().x);
        }
        return xs;
    }

    BlockGroupContainer groups;
};

TEST_F(PickupFilterTest, BandsAndCirclesTakeWhatTheyReach) {
    BlockItem* low = Piece(1, 0, -20);
    BlockItem* edge = Piece(1, 100, 20);
    BlockItem* compatible = Piece(1, 50, 0);
    compatible->SetAllowDiffTypeConnect(true);
    BlockItem* far = Piece(1, 300, 300);
    const Pieces all{low, edge, compatible, far};

    EXPECT_EQ(PickupFilter::Horizontal(all, 0, 20), (Pieces{low, edge}))
        << "both ends of the band count; a compatible piece never takes a horizontal band";
    // The band runs from x = 0 to 100, with both ends included. Unlike the horizontal band it
    // takes the compatible piece.
    EXPECT_EQ(PickupFilter::Vertical(all, 50, 50), (Pieces{low, edge, compatible}));
    EXPECT_EQ(PickupFilter::InRange(all, 0, 0, 11), (Pieces{low})) << "20 away < 10 + 11";
    EXPECT_EQ(PickupFilter::InRange(all, 0, 0, 10), Pieces{}) << "touching is not overlapping";

    far->ToBig(true);
    const float reach = 10.0f * BlockDefine::BlockScaleLuckey + 100.0f;
    // The circle's centre is half a unit nearer than the scaled reach, which leaves room for
    // rounding while the overlap still rests on the scaled radius.
    EXPECT_EQ(PickupFilter::InRange(all, 300 - reach + 0.5f, 300, 100), (Pieces{far}))
        << "a big piece reaches by its scaled collider";
}

TEST_F(PickupFilterTest, ADiagonalWalksItsCirclesOutFourHundredUnitsEachSide) {
    Pieces rising;
    for (int i = -5; i <= 5; ++i) {
        rising.push_back(Piece(1, 100.0f * i, 100.0f * i, 1.0f));
    }
    // Shares its x of 100 with a piece of the rising line, so an expected 100 can stand for either
    // of them.
    BlockItem* offLine = Piece(1, 100, -100, 1.0f);
    Pieces all = rising;
    all.push_back(offLine);

    // A range of 100 gives 400 / 100 = 4 steps to each side, so the pieces at 500 and -500 are
    // left out.
    const Pieces taken = PickupFilter::Diagonal(all, 0, 0, 100, true);
    EXPECT_EQ(Xs(taken), (std::vector<float>{0, 100, -100, 200, -200, 300, -300, 400, -400}))
        << "the centre, then 4 steps, the rising side first";
    EXPECT_EQ(Xs(PickupFilter::Diagonal(all, 0, 0, 100, false)), (std::vector<float>{0, 100}))
        << "the falling diagonal meets the off-line piece at its first step";
    // The rising pieces come first. The final 100 is the off-line piece; the centre, which both
    // diagonals meet, is not repeated.
    EXPECT_EQ(Xs(PickupFilter::Xross(all, 0, 0, 100)),
              (std::vector<float>{0, 100, -100, 200, -200, 300, -300, 400, -400, 100}))
        << "the cross adds what the falling side has that the rising one has not";
    // Such a range cannot be divided into the 400 units, so the walk has to stop at the centre.
    for (const float range : {0.0f, -5.0f}) {
        EXPECT_EQ(Xs(PickupFilter::Diagonal(all, 0, 0, range, true)), std::vector<float>{0})
            << "no steps for a range of " << range;
    }
}

TEST_F(PickupFilterTest, AreasUnionTheirCirclesOnce) {
    BlockItem* a = Piece(1, 0, 0);
    BlockItem* b = Piece(1, 50, 0);
    BlockItem* c = Piece(1, 200, 0);
    const Pieces all{a, b, c};
    // The result follows the order of the circles, then that of the list: the first circle finds
    // c, the second a and b, and the third finds a again, which is not added twice.
    EXPECT_EQ(
        PickupFilter::MultiArea(all, std::vector<stMultiRangeParam>{{200, 0, 5}, {25, 0, 30}, {0, 0, 5}}),
        (Pieces{c, a, b}));
    EXPECT_EQ(PickupFilter::MultiArea(all, std::nullopt), Pieces{});
    EXPECT_EQ(PickupFilter::MultiArea(all, std::vector<stMultiRangeParam>{}), Pieces{});
}

TEST_F(PickupFilterTest, ARandomDrawTakesEverythingWhenItCannotChoose) {
    const Pieces two{Piece(1, 0, 0), Piece(1, 1, 0)};
    EXPECT_EQ(PickupFilter::Random(two, 3, false), two) << "fewer pieces than asked: all, in board order";
    EXPECT_EQ(PickupFilter::Random(two, 0, false), two) << "a count of 0 takes every piece";

    const Pieces three{Piece(1, 0, 0), Piece(1, 1, 0), Piece(1, 2, 0)};
    const Pieces drawn = PickupFilter::Random(three, 3, false);
    // The order of a real draw is random, so the two sides are compared as sets.
    EXPECT_EQ(std::set<BlockItem*>(drawn.begin(), drawn.end()),
              std::set<BlockItem*>(three.begin(), three.end()));

    BlockItem* busy = Piece(1, 3, 0);
    busy->SetBlockState(BlockItem::State::Delete);
    const Pieces withBusy{busy, three[0]};
    // The busy piece uses up one of the two draws and is not replaced, so the result can be
    // shorter than the count asked for.
    EXPECT_EQ(PickupFilter::Random(withBusy, 2, false), (Pieces{three[0]}))
        << "a busy piece is drawn and rejected";
}

TEST_F(PickupFilterTest, ARandomDrawPrefersLonePiecesForAllButTheLastOfThem) {
    // The draw is random, so it is repeated to make a wrong preference unlikely to pass by luck.
    for (int round = 0; round < 20; ++round) {
        Pieces all;
        std::set<BlockItem*> lone;
        for (int i = 0; i < 4; ++i) {
            all.push_back(Piece(1, 100.0f * i, 0));
            lone.insert(all.back());
        }
        Pieces chained;
        for (int i = 0; i < 6; ++i) {
            chained.push_back(Piece(2, 100.0f * i, 500));
        }
        Link(chained);
        all.insert(all.end(), chained.begin(), chained.end());

        const Pieces drawn = PickupFilter::Random(all, 6, true);
        ASSERT_EQ(drawn.size(), 6u);
        // With four lone pieces the preference covers 4 - 1 = 3 picks; from the fourth on, a pick
        // may come from either kind.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(lone.count(drawn[i])) << "pick " << i << " comes from the lone pieces";
        }
        EXPECT_EQ(std::set<BlockItem*>(drawn.begin(), drawn.end()).size(), 6u) << "no piece twice";

        // One lone piece gives 1 - 1 = 0 preferred picks, and the draw still has to deliver all
        // four.
        const Pieces oneLone{all[0], chained[0], chained[1], chained[2]};
        EXPECT_EQ(PickupFilter::Random(oneLone, 4, true).size(), 4u);
    }
}

TEST_F(PickupFilterTest, TheMostNumerousMembersRankByCountThenFirstAppearance) {
    Pieces all;
    const int32_t order[] = {3, 1, 2, 1, 2, 1, 2, 1, 2, 3};  // C first seen, but A (1) and B (2) hold 4
    for (int i = 0; i < 10; ++i) {
        all.push_back(Piece(order[i], static_cast<float>(i), 0));
    }
    const auto members = [](const Pieces& pieces) {
        std::vector<int32_t> ids;
        for (const BlockItem* piece : pieces) {
            ids.push_back(piece->MemberID());
        }
        return ids;
    };
    // Members 1 and 2 both have four pieces, and 1 wins the tie because it appears earlier, at
    // index 1 against 2. Member 3 is seen first of all but has two pieces, so it ranks last.
    EXPECT_EQ(members(PickupFilter::LotType(all, 0)), std::vector<int32_t>(4, 1));
    EXPECT_EQ(Xs(PickupFilter::LotType(all, 0)), (std::vector<float>{1, 3, 5, 7})) << "in list order";
    EXPECT_EQ(members(PickupFilter::LotType(all, 1)), std::vector<int32_t>(4, 2));
    // The number selects a single rank, not the ranks up to it. Three members fill ranks 0 to 2,
    // so 3 and -1 give an empty list.
    EXPECT_EQ(members(PickupFilter::LotType(all, 2)), std::vector<int32_t>(2, 3));
    EXPECT_EQ(PickupFilter::LotType(all, 3), Pieces{});
    EXPECT_EQ(PickupFilter::LotType(all, -1), Pieces{});
}

TEST_F(PickupFilterTest, ABitmapMarksSixteenCellsARowFromTheFieldsTopEdge) {
    // Cell (column, row) has its lower left corner at (-375 + 46.875 c, 290 - 46.875 r).
    const auto cellCentre = [](int column, int row) {
        // Half a cell, 23.4375, is added to the corner on both axes: cell (0, 0) has its centre at
        // (-351.5625, 313.4375). With a radius of 5 a piece there stays clear of the neighbouring
        // cells.
        return Engine::Vec2{-375.0f + 46.875f * (static_cast<float>(column) + 0.5f),
                            290.0f - 46.875f * static_cast<float>(row) + 23.4375f};
    };
    Pieces row0;
    for (int column = 0; column < 16; ++column) {
        const Engine::Vec2 at = cellCentre(column, 0);
        row0.push_back(Piece(1, at.x, at.y, 5.0f));
    }
    const Engine::Vec2 below = cellCentre(0, 1);
    BlockItem* rowOne = Piece(1, below.x, below.y, 5.0f);
    BlockItem* busy = Piece(1, cellCentre(8, 1).x, cellCentre(8, 1).y, 5.0f);
    busy->SetBlockState(BlockItem::State::Reserved);
    Pieces all = row0;
    all.push_back(rowOne);
    all.push_back(busy);

    // Each hex digit covers four cells, so four digits fill a row of sixteen.
    EXPECT_EQ(PickupFilter::BinaryMap(all, "FFFF"), row0);
    EXPECT_EQ(PickupFilter::BinaryMap(all, "8000"), Pieces{row0[0]}) << "the highest bit is the left cell";
    // The first pair leaves columns 0 to 7 of row 0 unmarked, the low bit of 01 marks column 15,
    // and the high bit of 80 marks column 0 of row 1.
    EXPECT_EQ(PickupFilter::BinaryMap(all, "000180"), (Pieces{row0[15], rowOne}))
        << "two digits a half row; the third pair starts row 1";
    // The fourth pair covers columns 8 to 15 of row 1, and its high bit marks column 8, where the
    // busy piece stands.
    EXPECT_EQ(PickupFilter::BinaryMap(all, "00000080"), Pieces{}) << "a busy piece is never marked";
    EXPECT_EQ(PickupFilter::BinaryMap(all, ""), Pieces{}) << "an empty map marks nothing";

    // An odd number of digits or a character that is not a hex digit gives no value at all, and a
    // 0x prefix counts as such a character.
    for (const char* bad : {"F", "FFF", "FG", "0x00"}) {
        // Made anew for each text, so that the count of one belongs to that text alone.
        TestSupport::LogCapture log;
        EXPECT_FALSE(PickupFilter::BinaryMap(all, bad).has_value()) << bad;
        EXPECT_EQ(log.Count("バイナリマップのパースに失敗しました"), 1u) << bad;
    }
}

TEST_F(PickupFilterTest, ABitmapTakesWhatReachesIntoItsCellsCellByCellAndEachPieceOnce) {
    // Cells (1, 0), (0, 1) and (2, 1) marked; (column, row) has its lower left corner at
    // (-375 + 46.875 c, 290 - 46.875 r).
    const char* map = "4000A000";
    BlockItem* inCell = Piece(1, -375.0f + 46.875f * 1.5f, 290.0f + 23.4375f);
    // This point is the lower left corner of cell (1, 0) and also the upper right corner of cell
    // (0, 1).
    BlockItem* onACorner = Piece(1, -375.0f + 46.875f, 290.0f);
    // Beyond the lower right corner of (2, 1), and 8.5 units from it, or 11.3.
    BlockItem* byItsRim = Piece(1, -234.375f + 6.0f, 243.125f - 6.0f);
    // The distance to the corner is 8 times the square root of 2, about 11.3, which is more than
    // the radius of 10.
    BlockItem* outOfReach = Piece(1, -234.375f + 8.0f, 243.125f - 8.0f);
    // Its centre five cells from (2, 1), its collider 141 units from it.
    BlockItem* wide = Piece(1, -100.0f, 200.0f, 150.0f);
    const Pieces all{inCell, onACorner, byItsRim, outOfReach, wide};
    EXPECT_EQ(PickupFilter::BinaryMap(all, map), (Pieces{inCell, onACorner, byItsRim, wide}))
        << "the corner piece reaches into two marked cells and comes once, in the first one's order";
    // The wide piece leads the list but comes last, because the one marked cell it reaches, (2,
    // 1), is the last to be read.
    EXPECT_EQ(PickupFilter::BinaryMap({wide, onACorner, inCell}, map), (Pieces{onACorner, inCell, wide}))
        << "a cell's pieces in list order";
}

TEST_F(PickupFilterTest, MembersAreKeptOrDroppedByTheirIds) {
    BlockItem* a = Piece(1, 0, 0);
    BlockItem* b = Piece(2, 1, 0);
    BlockItem* c = Piece(3, 2, 0);
    Pieces kept{a, b, c};
    // Changes the list in place and keeps the list's order, not that of the ids: 3 is named first,
    // yet a stays ahead of c.
    PickupFilter::Specify(kept, {3, 1});
    EXPECT_EQ(kept, (Pieces{a, c}));
    Pieces dropped{a, b, c};
    PickupFilter::Exclude(dropped, {2});
    EXPECT_EQ(dropped, (Pieces{a, c}));
    // The order of the arguments matters: the result is what the second list has and the first
    // lacks.
    EXPECT_EQ(PickupFilter::findNotExistsItem({b}, {a, b, c}), (Pieces{a, c}));
}

TEST_F(PickupFilterTest, SortsOrderByTheirAxesAndTheCentre) {
    struct Case {
        Sort sort;
        std::vector<int> expected;  // indexes into the pieces below
    };
    // Whole-unit sorts keep pieces under a unit apart in their order; combined sorts compare exactly.
    const Engine::Vec2 at[] = {{10.7f, 5}, {10.2f, -5}, {-30, 0}, {10.2f, 7}, {50, 40}};
    // Pieces 0, 1 and 3 have x values of 10.7, 10.2 and 10.2, which count as the same whole unit,
    // so a sort by x alone leaves them as 0, 1, 3 in both directions. The combined sorts see 10.2
    // before 10.7 and let y decide between pieces 1 and 3.
    const Case cases[] = {
        {Sort::eNon, {0, 1, 2, 3, 4}},
        {Sort::eSortByX_ASC, {2, 0, 1, 3, 4}},
        {Sort::eSortByX_DSC, {4, 0, 1, 3, 2}},
        {Sort::eSortByY_ASC, {1, 2, 0, 3, 4}},
        {Sort::eSortByY_DSC, {4, 3, 0, 2, 1}},
        {Sort::eSortByX_ASC_Y_ASC, {2, 1, 3, 0, 4}},
        {Sort::eSortByX_ASC_Y_DSC, {2, 3, 1, 0, 4}},
        {Sort::eSortByX_DSC_Y_ASC, {4, 0, 1, 3, 2}},
        {Sort::eSortByX_DSC_Y_DSC, {4, 0, 3, 1, 2}},
        {Sort::eSortByDist, {4, 3, 0, 1, 2}},
    };
    Pieces pieces;
    for (const Engine::Vec2 p : at) {
        pieces.push_back(Piece(1, p.x, p.y));
    }
    for (const Case& c : cases) {
        Pieces sorted = pieces;
        // The point given is where piece 4 stands, so by distance it comes first at 0, followed by
        // piece 3 at about 51.7 and piece 0 at about 52.6.
        PickupFilter::SortList(sorted, c.sort, {50, 40});
        Pieces expected;
        for (const int i : c.expected) {
            expected.push_back(pieces[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(sorted, expected) << "sort " << static_cast<int>(c.sort);
    }
    Pieces none;
    PickupFilter::SortList(none, Sort::eSortByDist, {});
    EXPECT_TRUE(none.empty());
}

}  // namespace PickupFilterTests
}  // namespace
