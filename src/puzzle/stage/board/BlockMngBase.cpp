/*
 * Answers the score and bomb lookups from a balance table, draws spawn points and sorts lists of
 * pieces. A board's own table comes first; the chain rows alone fall back on a built-in table held
 * in the session. SortBy takes one of the compare functions and depends on nothing but the sign of
 * its result.
 */
#include "puzzle/stage/board/BlockMngBase.h"

#include <utility>

#include "engine/core/Session.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// The table built into the application, read once per run when a board without one asks for a row.
struct BuiltInPuzzleParameter {
    std::shared_ptr<const PuzzleParameter> table;
};

// The table is held by the session, so the reference returned here stays good only as long as the
// session's entry does.
const PuzzleParameter& builtInPuzzleParameter() {
    auto& held = Engine::Session::Current().Get<BuiltInPuzzleParameter>();
    if (!held.table) {
        held.table = PuzzleParameter::Load(PuzzleParameter::DefaultName);
    }
    return *held.table;
}

}  // namespace

float BlockMngBase::GetComboRate(int32_t combo) {
    constexpr int32_t topCombo = 48;
    if (combo > topCombo) {
        return 1.58f;
    }
    if (combo <= 1) {
        return 1.0f;
    }
    // Combo 2 gives 111 * 0.01 = 1.11 and combo 48 gives 1.57, so the cap of 1.58 from 49 on is
    // one more step of 0.01.
    return static_cast<float>(combo + 109) * 0.01f;
}

BlockMngBase::stChainScore BlockMngBase::GetChainScore(int32_t delCount) const {
    return GetChainScore(delCount, puzzleParams.get());
}

BlockMngBase::stChainScore BlockMngBase::GetChainScore(int32_t deleteCount, const PuzzleParameter* source) {
    // Answered before a table is chosen, so an erase of nothing never loads the built-in one.
    if (deleteCount == 0) {
        return {};
    }
    return (source ? *source : builtInPuzzleParameter()).ChainScore(deleteCount);
}

int32_t BlockMngBase::GetBombCreateRate(int32_t rateIdx, int32_t colIdx) const {
    // The size is 0 without a table, so this check also keeps the line below from following a null
    // puzzleParams.
    if (rateIdx < 0 || rateIdx >= BombRateArraySize()) {
        return 0;
    }
    const stBombRate& row = puzzleParams->BombParams[static_cast<size_t>(rateIdx)];
    switch (colIdx) {
        case 0:
            return row.normal;
        case 1:
            return row.coin;
        case 2:
            return row.time;
        case 3:
            return row.score;
        default:
            return 0;
    }
}

int32_t BlockMngBase::BombRateArraySize() const {
    return puzzleParams ? static_cast<int32_t>(puzzleParams->BombParams.size()) : 0;
}

Engine::Vec2 BlockMngBase::GetCreatePosition() {
    constexpr auto xLimit = static_cast<int32_t>(BlockDefine::Vertical::SpawnXLimit);
    constexpr auto top = static_cast<int32_t>(BlockDefine::Vertical::SpawnYPos);
    // Each call makes two draws, x before y; swapping them would change the points that a given
    // random sequence yields. A second draw of 99 puts y at 900 - 99 = 801.
    const int32_t x = XORShiftRandom::GetRandom(-xLimit, xLimit);
    const int32_t y = top - XORShiftRandom::GetRandom(0, 100);
    positionCache = {static_cast<float>(x), static_cast<float>(y)};
    return positionCache;
}

namespace {

// The cast cuts toward zero, so 0.9 and -0.9 both become 0, while -1.2 becomes -1.
int32_t truncatedDifference(float difference) {
    return static_cast<int32_t>(difference);
}

}  // namespace

// Uses the world position and b minus a, so the higher piece comes first: with a at 5 and b at 8
// the result is 3, and b goes ahead. The four orders below use local positions.
int32_t BlockMngBase::compareByPosY(const BlockItem& a, const BlockItem& b) {
    return truncatedDifference(b.Position().y - a.Position().y);
}

int32_t BlockMngBase::compareByWidthAsc(const BlockItem& a, const BlockItem& b) {
    return truncatedDifference(a.LocalPosition().x - b.LocalPosition().x);
}

int32_t BlockMngBase::compareByHeightAsc(const BlockItem& a, const BlockItem& b) {
    return truncatedDifference(a.LocalPosition().y - b.LocalPosition().y);
}

int32_t BlockMngBase::compareByWidthDesc(const BlockItem& a, const BlockItem& b) {
    return truncatedDifference(b.LocalPosition().x - a.LocalPosition().x);
}

int32_t BlockMngBase::compareByHeightDesc(const BlockItem& a, const BlockItem& b) {
    return truncatedDifference(b.LocalPosition().y - a.LocalPosition().y);
}

// Insertion: each piece moves left past those it must come before, so equal pieces keep their order
// and every comparison is of two pieces side by side.
void BlockMngBase::SortBy(std::vector<BlockItem*>& pieces, Comparison compare) {
    for (size_t i = 1; i < pieces.size(); ++i) {
        // Stops at the first neighbour that is not strictly after the piece. Ascending, 1.2, 0.6,
        // 0.0 therefore stays as it is: each neighbouring pair differs by 0.6, which truncates to
        // 0.
        for (size_t j = i; j > 0 && compare(*pieces[j], *pieces[j - 1]) < 0; --j) {
            std::swap(pieces[j], pieces[j - 1]);
        }
    }
}

}  // namespace Brevant::Scenes::Puzzle
