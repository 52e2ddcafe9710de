/*
 * Checks how the pick-up module turns one request into a list of pieces: the shape chosen by type,
 * the filters for state, attribute and member, and then the order. The board comes from the
 * fixture and its pieces are laid out in a line, so an index in board order also gives the
 * position, 10 times the index. The result is optional: no value means that the type is unknown,
 * while an empty list means that nothing was picked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "puzzle/skills/SkillBoardFixture.h"
#include "puzzle/skills/pickup/PickUpBlockModule.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"

namespace {
namespace PickUpModuleTests {

using namespace Brevant::Scenes::Puzzle;
using Pieces = PickupFilter::Pieces;
using Type = PickUpBlockModule::EPickUpType;

// A full board whose pieces stand on one row, 10 apart from x = 0, in board order.
class PickUpBlockModuleTest : public SkillTests::SkillBoardFixture {
protected:
    // The base set-up makes the board and its pieces, so it has to run before they are moved.
    void SetUp() override {
        SkillBoardFixture::SetUp();
        for (size_t i = 0; i < board->Blocks().size(); ++i) {
            board->Blocks()[i]->SetPos(10.0f * static_cast<float>(i), 0.0f);
        }
    }

    BlockItem* At(size_t index) const { return board->Blocks()[index]; }
    std::optional<Pieces> Pick(const PickUpBlockModule::Request& request) const {
        return board->PickupModule()->GetPickupList(request);
    }
};

TEST_F(PickUpBlockModuleTest, BusyCompatibleAndUnaskedPiecesAreNeverPicked) {
    // Each of the first six pieces gets one property that can keep it out. The busy piece and the
    // compatible one stay out in every case below, the bomb comes in with enableBomb, and the
    // other three depend on the filter bits.
    At(0)->SetBlockState(BlockItem::State::Delete);
    At(1)->SetAllowDiffTypeConnect(true);
    At(2)->SetBomb(BlockItem::E_BombType::eCoin, false);
    At(3)->SetHasHighScoreAttr(true);
    At(4)->SetHasCausingExpAttr(true);
    At(5)->SetIsTreasureBoxKibbo(true);
    const auto has = [this](const Pieces& pieces, size_t index) {
        return std::find(pieces.begin(), pieces.end(), At(index)) != pieces.end();
    };
    struct Case {
        int32_t filter;
        bool enableBomb;
        std::vector<bool> taken;  // pieces 0 to 5
    };
    // A filter bit leaves out the pieces with that attribute, so None lets them in. All covers
    // high score and causing but not the treasure piece, which needs its own bit added.
    const Case cases[] = {
        {PickUpBlockModule::None, false, {false, false, false, true, true, true}},
        {PickUpBlockModule::None, true, {false, false, true, true, true, true}},
        {PickUpBlockModule::HighScore, false, {false, false, false, false, true, true}},
        {PickUpBlockModule::Causing, false, {false, false, false, true, false, true}},
        {PickUpBlockModule::All, false, {false, false, false, false, false, true}},
        {PickUpBlockModule::All | PickUpBlockModule::TreasureKibbo,
         false,
         {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        PickUpBlockModule::Request request;
        // The band reaches 1000 to either side of x = 0 and so spans the whole line, which leaves
        // the filters to decide.
        request.type = Type::eVertical;
        request.baseLine = 0;
        request.range = 1000;
        request.filter = c.filter;
        request.enableBomb = c.enableBomb;
        const std::optional<Pieces> picked = Pick(request);
        ASSERT_TRUE(picked.has_value());
        for (size_t i = 0; i < c.taken.size(); ++i) {
            EXPECT_EQ(has(*picked, i), c.taken[i]) << "filter " << c.filter << ", piece " << i;
        }
        const auto taken = static_cast<size_t>(std::count(c.taken.begin(), c.taken.end(), true));
        // The pieces after the first six are plain and always taken. In the first case three of
        // the six join them, so the list is three shorter than the board.
        EXPECT_EQ(picked->size(), board->Blocks().size() - 6 + taken);
    }
}

TEST_F(PickUpBlockModuleTest, TargetMembersAreTheOnlyOnesTargetedAndNeverDrawn) {
    const int32_t target = At(0)->MemberID();
    PickUpBlockModule::Request request;
    request.targetMemberList = {target};
    request.type = Type::eTargetType;
    const Pieces targeted = *Pick(request);
    ASSERT_FALSE(targeted.empty());
    for (const BlockItem* piece : targeted) {
        EXPECT_EQ(piece->MemberID(), target);
    }
    // The same member list works the other way round here: for a random or most-type draw it names
    // the members to leave out.
    for (const Type drawn : {Type::eRandom, Type::eMostType}) {
        request.type = drawn;
        request.randomCount = 5;
        const Pieces picked = Pick(request).value();
        // Without this check an empty list would pass the loop below.
        EXPECT_FALSE(picked.empty());
        for (const BlockItem* piece : picked) {
            EXPECT_NE(piece->MemberID(), target) << "kind " << static_cast<int>(drawn);
        }
    }
}

TEST_F(PickUpBlockModuleTest, TheResultIsOrderedExceptForUnlinkedPieces) {
    PickUpBlockModule::Request request;
    request.type = Type::eRange;
    request.x = 200;
    request.range = 25;
    request.sortType = PickupFilter::ESortType::eSortByDist;
    const Pieces near = *Pick(request);
    ASSERT_GE(near.size(), 3u);
    EXPECT_EQ(near.front(), At(20)) << "the piece at the centre comes first";

    request.type = Type::eNotChain;
    // Sorted by falling x, the last piece of the line would come first, so finding piece 0 in
    // front shows that the sort is not applied to this type.
    request.sortType = PickupFilter::ESortType::eSortByX_DSC;
    const Pieces lone = *Pick(request);
    ASSERT_EQ(lone.size(), board->Blocks().size());
    EXPECT_EQ(lone.front(), At(0)) << "unlinked pieces keep the board's order";

    request.type = static_cast<Type>(12);
    EXPECT_FALSE(Pick(request).has_value()) << "a shape outside the kinds gives nothing";
    request.type = Type::eBinaryMap;
    request.binaryMap = "F";
    // An optional without a value does not equal an empty list, so this also requires a value.
    // PickupFilter::BinaryMap itself gives none for the same text; the module turns that into an
    // empty pick.
    EXPECT_EQ(Pick(request), Pieces{}) << "an unreadable bitmap picks nothing";
}

}  // namespace PickUpModuleTests
}  // namespace
