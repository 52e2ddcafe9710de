/*
 * Checks that PuzzleDefine::EffectKindOf turns the id of an item effect row into a kind of boost
 * item. Ids 1 to 5 each have a kind; other ids give eInvalid.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "puzzle/stage/tuning/PuzzleDefine.h"

namespace PuzzleDefineTests {
namespace {

using Brevant::Data::TypeMap::MasterData::ItemEffectMst;
using Brevant::Scenes::Puzzle::PuzzleDefine;
using EPuzzleItem = PuzzleDefine::EPuzzleItem;

TEST(PuzzleDefineTest, AnEffectRowIsTheBoostItemItsIdNamesOrNone) {
    const struct {
        std::int32_t id;
        EPuzzleItem kind;
    } cases[] = {
        {1, EPuzzleItem::eTimePlus},     {2, EPuzzleItem::eScoreUp},      {3, EPuzzleItem::eBombUp},
        {4, EPuzzleItem::eDecreaseType}, {5, EPuzzleItem::eBigMacaronUp}, {6, EPuzzleItem::eInvalid},
        {7, EPuzzleItem::eInvalid},      {0, EPuzzleItem::eInvalid},      {-1, EPuzzleItem::eInvalid},
    };
    // 0 and 6 lie just outside the known ids at either end. The id is the only field set.
    for (const auto& c : cases) {
        ItemEffectMst effect;
        effect.ItemEffectMstId = c.id;
        EXPECT_EQ(PuzzleDefine::EffectKindOf(effect), c.kind) << "id " << c.id;
    }
}

}  // namespace
}  // namespace PuzzleDefineTests
