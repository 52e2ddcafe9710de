/*
 * Rules that narrow, draw from, rank or order a list of pieces. The geometric picks are built on
 * InRange: a diagonal is a row of circles, a cross is two diagonals, and a multi area is a list of
 * circles, joined through addUnregistered so that a piece in several circles comes once. BinaryMap
 * parses its text into cells and tests colliders against cell rectangles instead. Pieces count as
 * the same when their IDs match, and the plain filters keep the order of the list they are given.
 */
#include "puzzle/skills/pickup/PickupFilter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

#include "foundation/log/Debug.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/tuning/BlockDefine.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// How far the last circle of a diagonal may lie from the centre, measured along x and along y, not
// along the slope.
constexpr float kDiagonalReach = 400.0f;
// Sixteen cells of this size make a row 750 units wide.
constexpr float kCellSize = 46.875f;
constexpr int32_t kCellsPerRow = 16;
constexpr int32_t kCellsPerDigit = 4;
// A draw scales the index by this much before it cuts, as the balance was tuned.
constexpr int32_t kDrawScale = 100;

Engine::Vec2 planarOf(const BlockItem& piece) {
    const Engine::Vec3 at = piece.LocalPosition();
    return {at.x, at.y};
}

template <class Keep>
PickupFilter::Pieces piecesWhere(const PickupFilter::Pieces& list, Keep keep) {
    PickupFilter::Pieces result;
    // Copies in list order; LotType and BinaryMap count on that order for their ties.
    std::copy_if(list.begin(), list.end(), std::back_inserter(result),
                 [&](BlockItem* piece) { return keep(*piece); });
    return result;
}

bool isMemberOf(const BlockItem& piece, const std::vector<int32_t>& memberIds) {
    return std::find(memberIds.begin(), memberIds.end(), piece.MemberID()) != memberIds.end();
}

// A collider of that radius at that point reaches into the rectangle.
bool reachesInto(Engine::Vec2 at, float radius, const Engine::Rect& rect) {
    // The point of the rectangle closest to the piece; for a centre inside the rectangle it is the
    // centre itself, at distance 0.
    const Engine::Vec2 nearest{std::clamp(at.x, rect.x, rect.XMax()), std::clamp(at.y, rect.y, rect.YMax())};
    const Engine::Vec2 offset = at - nearest;
    // Strictly less: a collider that just touches the edge stays out. With the centre 10 units
    // left of the rectangle and level with it, a radius of 12 reaches in and one of 10 does not.
    return std::sqrt(offset.x * offset.x + offset.y * offset.y) < radius;
}

// How many cells from the map's first one an offset lies, held to [-1, limit].
int32_t cellIndex(float offset, int32_t limit) {
    // An offset of 100 gives floor(2.13) = 2 and one of -5 gives -1. The clamp runs on the float,
    // before the cast, because converting a float too large for int32_t is undefined.
    return static_cast<int32_t>(std::clamp(std::floor(offset / kCellSize), -1.0f, static_cast<float>(limit)));
}

// The map's cell: row 0 rising from the field's top edge, the columns from its left one.
Engine::Rect cellRect(int32_t row, int32_t column) {
    // The y is a cell's lower edge, so row 0 lies just above the top edge of the field and row 1
    // just below it.
    return {-BlockDefine::FieldXLimit + static_cast<float>(column) * kCellSize,
            BlockDefine::FieldYLimitMax - static_cast<float>(row) * kCellSize, kCellSize, kCellSize};
}

int32_t drawPieceIndex(size_t size) {
    // With five pieces a draw of 237 gives index 2. The list must not be empty, which the loop in
    // Random checks first.
    return XORShiftRandom::GetRandom(0, kDrawScale * static_cast<int32_t>(size)) / kDrawScale;
}

// Takes the piece at the drawn index out of the list it was drawn from.
BlockItem* takePieceAt(PickupFilter::Pieces& list, int32_t index) {
    BlockItem* piece = list[static_cast<size_t>(index)];
    // Removing the piece even if the caller then rejects it is what makes the draw loop end: each
    // try shortens the list by one.
    list.erase(list.begin() + index);
    return piece;
}

int32_t hexDigit(char c) {
    int32_t digit = -1;
    // Reads one character in base 16, in either case: 'a' and 'A' give 10. On failure digit is
    // left alone, and the caller sees -1.
    const std::from_chars_result read = std::from_chars(&c, &c + 1, digit, 16);
    return read.ec == std::errc() ? digit : -1;
}

void logUnreadableMap(const std::string& failure) {
    Debug::LogError("バイナリマップのパースに失敗しました。\nマスターデータを確認してください。\n" + failure +
                    "\n");
}

// Single sorts compare coordinates cut to whole units.
template <class Coordinate>
void sortByWhole(PickupFilter::Pieces& list, Coordinate coordinate, bool rising) {
    std::stable_sort(list.begin(), list.end(), [&](const BlockItem* a, const BlockItem* b) {
        const float difference = coordinate(*a) - coordinate(*b);
        return static_cast<int32_t>(rising ? difference : -difference) < 0;
    });
}

void sortByXThenY(PickupFilter::Pieces& list, bool xRising, bool yRising) {
    std::stable_sort(list.begin(), list.end(), [&](const BlockItem* a, const BlockItem* b) {
        const Engine::Vec2 pa = planarOf(*a);
        const Engine::Vec2 pb = planarOf(*b);
        // Compares the full floats, so y decides only between pieces whose x is exactly equal.
        if (pa.x != pb.x) {
            return xRising ? pa.x < pb.x : pa.x > pb.x;
        }
        return yRising ? pa.y < pb.y : pa.y > pb.y;
    });
}

}  // namespace

PickupFilter::Pieces PickupFilter::Horizontal(const Pieces& list, float baseLineY, float rangeY) {
    return piecesWhere(list, [&](const BlockItem& piece) {
        const float y = piece.LocalPosition().y;
        // Tests the piece's centre, not its collider, with both edges included: a line at 100 with
        // a range of 50 takes y from 50 to 150. Compatible pieces are refused here as well, for
        // lists that did not go through PickUpBlockModule.
        return y >= baseLineY - rangeY && y <= baseLineY + rangeY && !piece.AllowDiffTypeConnect();
    });
}

PickupFilter::Pieces PickupFilter::Vertical(const Pieces& list, float baseLineX, float rangeX) {
    return piecesWhere(list, [&](const BlockItem& piece) {
        const float x = piece.LocalPosition().x;
        return x >= baseLineX - rangeX && x <= baseLineX + rangeX;
    });
}

PickupFilter::Pieces PickupFilter::InRange(const Pieces& list, float x, float y, float range) {
    return piecesWhere(list, [&](const BlockItem& piece) {
        // A big piece is matched with its collider scaled up, so it is caught from farther away.
        const float radius = piece.ColliderRadius() * (piece.IsBig() ? BlockDefine::BlockScaleLuckey : 1.0f);
        const Engine::Vec2 offset = planarOf(piece) - Engine::Vec2{x, y};
        const float reach = radius + range;
        // Compares squares, which spares a root. With a radius of 40 and a range of 60 the centre
        // must lie less than 100 units away; a range of 0 still takes the pieces that cover the
        // point.
        return offset.x * offset.x + offset.y * offset.y < reach * reach;
    });
}

PickupFilter::Pieces PickupFilter::Diagonal(const Pieces& list, float x, float y, float range,
                                            bool isRightUp) {
    Pieces taken = InRange(list, x, y, range);
    // Written as a negation so that NaN stops here along with zero and negative ranges; the
    // division below needs a positive range.
    if (!(range > 0.0f)) {
        return taken;
    }
    // A range of 60 gives 400 / 60 = 6 steps, the last circle at 360. A range above 400 gives no
    // steps and leaves the centre circle alone.
    const auto steps = static_cast<int32_t>(kDiagonalReach / range);
    for (int32_t i = 1; i <= steps; ++i) {
        const float d = range * static_cast<float>(i);
        // Rising runs through (x + d, y + d) and (x - d, y - d), falling through (x + d, y - d)
        // and (x - d, y + d). Both arms grow together, so the list runs from the centre outward.
        const float e = isRightUp ? d : -d;
        addUnregistered(taken, InRange(list, x + d, y + e, range));
        addUnregistered(taken, InRange(list, x - d, y - e, range));
    }
    return taken;
}

PickupFilter::Pieces PickupFilter::Xross(const Pieces& list, float x, float y, float range) {
    Pieces taken = Diagonal(list, x, y, range, true);
    // Both diagonals start with the same centre circle, whose pieces are already taken and are not
    // added again.
    addUnregistered(taken, Diagonal(list, x, y, range, false));
    return taken;
}

PickupFilter::Pieces PickupFilter::MultiArea(const Pieces& list,
                                             const std::optional<std::vector<stMultiRangeParam>>& circles) {
    Pieces taken;
    if (!circles) {
        return taken;
    }
    for (const stMultiRangeParam& circle : *circles) {
        // A piece in overlapping circles keeps the place its first circle gave it.
        addUnregistered(taken, InRange(list, circle.x, circle.y, circle.range));
    }
    return taken;
}

PickupFilter::Pieces PickupFilter::Random(Pieces list, int32_t count, bool priorityNotChain) {
    // A count of zero or less means no limit. Here, and when there are fewer pieces than asked
    // for, the list goes back whole and in its own order, with no draw and no isFree test.
    if (count <= 0 || list.size() < static_cast<size_t>(count)) {
        return list;
    }
    Pieces preferred;
    if (priorityNotChain) {
        // A copy, not a split: the preferred pieces also stay in list, so later picks can meet
        // them again.
        preferred =
            piecesWhere(list, [](const BlockItem& piece) { return isFree(piece) && piece.HasMultiGroups(); });
    }
    const auto preferredAtStart = static_cast<int32_t>(preferred.size());
    Pieces taken;
    for (int32_t pick = 1; pick <= count; ++pick) {
        // The size from before the draws sets the limit. With four preferred pieces, picks 1 to 3
        // draw from them and pick 4 onward from the whole list.
        const bool fromPreferred = pick < preferredAtStart && !preferred.empty();
        Pieces& source = fromPreferred ? preferred : list;
        BlockItem* drawn = nullptr;
        while (!drawn && !source.empty()) {
            // A single preferred piece is taken directly, without using up a random number.
            const int32_t index = fromPreferred && source.size() == 1 ? 0 : drawPieceIndex(source.size());
            BlockItem* candidate = takePieceAt(source, index);
            // Rejects pieces already taken through the other list. A rejected candidate is gone
            // from its source, and the loop draws again.
            if (isFree(*candidate) && isUnRegisterdItem(taken, *candidate)) {
                drawn = candidate;
            }
        }
        if (!drawn) {
            // The source ran dry, so the result may hold fewer than count pieces.
            break;
        }
        taken.push_back(drawn);
    }
    return taken;
}

PickupFilter::Pieces PickupFilter::LotType(const Pieces& list, int32_t index) {
    std::vector<std::pair<int32_t, int32_t>> counts;  // member, pieces; in order of first appearance
    for (const BlockItem* piece : list) {
        auto found = std::find_if(counts.begin(), counts.end(),
                                  [&](const auto& entry) { return entry.first == piece->MemberID(); });
        if (found == counts.end()) {
            counts.emplace_back(piece->MemberID(), 1);
        } else {
            ++found->second;
        }
    }
    // Asking for a rank beyond the members present is normal, for instance index 3 with three
    // members on the board, and gives an empty list.
    if (index < 0 || static_cast<size_t>(index) >= counts.size()) {
        return {};
    }
    // The stable sort settles ties by first appearance. If A has 6 pieces, B 9 and C 9, first seen
    // in that order, index 0 is B, 1 is C and 2 is A.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    const int32_t member = counts[static_cast<size_t>(index)].first;
    return piecesWhere(list, [member](const BlockItem& piece) { return piece.MemberID() == member; });
}

PickupFilter::Pieces PickupFilter::Unchained(const Pieces& list) {
    return piecesWhere(list, [](const BlockItem& piece) { return piece.HasMultiGroups(); });
}

// Each free piece is tested only against the cells around it, its position and collider read once:
// testing every marked cell against the whole list read each piece's collider once a cell. The
// pieces still come cell by cell in the map's order, each cell's in list order, each piece once.
std::optional<PickupFilter::Pieces> PickupFilter::BinaryMap(const Pieces& list, std::string_view binaryMap) {
    const std::optional<std::vector<bool>> cells = parseCells(binaryMap);
    if (!cells) {
        return std::nullopt;
    }
    // Rounds up, since a map may end in a half row: six digits give 24 cells and (24 + 15) / 16 =
    // 2 rows.
    const auto rows = static_cast<int32_t>((cells->size() + kCellsPerRow - 1) / kCellsPerRow);
    struct Mark {
        size_t cell;
        BlockItem* piece;
    };
    std::vector<Mark> marks;
    for (BlockItem* piece : list) {
        if (!isFree(*piece)) {
            continue;
        }
        const Engine::Vec2 at = planarOf(*piece);
        const float radius = piece->ColliderRadius();
        // The negated test also catches a NaN radius. Positions must be finite because NaN would
        // pass through the clamp in cellIndex into an undefined cast.
        if (!(radius > 0.0f) || !std::isfinite(at.x) || !std::isfinite(at.y)) {
            continue;  // it reaches into no cell
        }
        // The cells whose rectangles the collider's bounding square overlaps, one more each way against
        // rounding.
        const int32_t columnFrom = cellIndex(at.x - radius + BlockDefine::FieldXLimit, kCellsPerRow) - 1;
        const int32_t columnTo = cellIndex(at.x + radius + BlockDefine::FieldXLimit, kCellsPerRow) + 1;
        // Rows count downward from the top edge, so y is subtracted and the collider's upper side
        // gives the first row.
        const int32_t rowFrom = cellIndex(BlockDefine::FieldYLimitMax - at.y - radius, rows) - 1;
        // Adds 2, not 1, because a row's rectangle rises from its line. A centre 100 below the top
        // edge with radius 20 covers offsets 80 to 120, whose indices are 1 and 2, yet it touches
        // rows 2 and 3; the range scanned is 0 to 4.
        const int32_t rowTo = cellIndex(BlockDefine::FieldYLimitMax - at.y + radius, rows) + 2;
        for (int32_t row = std::max(rowFrom, 0); row <= rowTo && row < rows; ++row) {
            for (int32_t column = std::max(columnFrom, 0); column <= columnTo && column < kCellsPerRow; ++column) {
                const auto cell = static_cast<size_t>(row * kCellsPerRow + column);
                // The size check covers the missing right half of a last half row. The exact test
                // then drops cells that the bounding square meets but the circle does not.
                if (cell < cells->size() && (*cells)[cell] && reachesInto(at, radius, cellRect(row, column))) {
                    marks.push_back({cell, piece});
                }
            }
        }
    }
    // Marks were added piece by piece; sorting by cell gives map order, and stability keeps list
    // order within a cell.
    std::stable_sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.cell < b.cell; });
    Pieces taken;
    std::vector<int32_t> takenIds;
    for (const Mark& mark : marks) {
        // takenIds stays sorted for the binary search, while taken keeps the order in which the
        // pieces come. The first cell a piece reaches fixes its place.
        auto slot = std::lower_bound(takenIds.begin(), takenIds.end(), mark.piece->ID());
        if (slot == takenIds.end() || *slot != mark.piece->ID()) {
            takenIds.insert(slot, mark.piece->ID());
            taken.push_back(mark.piece);
        }
    }
    return taken;
}

PickupFilter::Pieces PickupFilter::Rectanble(const Pieces& list, const Engine::Rect& rect) {
    return piecesWhere(list, [&](const BlockItem& piece) {
        return reachesInto(planarOf(piece), piece.ColliderRadius(), rect);
    });
}

void PickupFilter::Specify(Pieces& list, const std::vector<int32_t>& memberIds) {
    // An empty member list therefore empties the pick, while in Exclude it removes nothing.
    std::erase_if(list, [&](const BlockItem* piece) { return !isMemberOf(*piece, memberIds); });
}

void PickupFilter::Exclude(Pieces& list, const std::vector<int32_t>& memberIds) {
    std::erase_if(list, [&](const BlockItem* piece) { return isMemberOf(*piece, memberIds); });
}

PickupFilter::Pieces PickupFilter::findNotExistsItem(const Pieces& registered, const Pieces& candidates) {
    // Tests against registered alone, so a piece listed twice in candidates comes out twice;
    // addUnregistered would add it once.
    return piecesWhere(candidates,
                       [&](const BlockItem& piece) { return isUnRegisterdItem(registered, piece); });
}

bool PickupFilter::isUnRegisterdItem(const Pieces& registered, const BlockItem& piece) {
    // True for an empty list. The scan is linear, so joining long lists costs the product of their
    // lengths.
    return std::none_of(registered.begin(), registered.end(),
                        [&](const BlockItem* other) { return other->ID() == piece.ID(); });
}

void PickupFilter::SortList(Pieces& list, ESortType sortType, Engine::Vec2 centre) {
    using E = ESortType;
    // The four combined orders return from here. Other values are read as bits: 1 is x rising, 2 x
    // falling, 4 y rising, 8 y falling. A value with none of these bits that is not the distance
    // sort leaves the list as it came.
    switch (sortType) {
        case E::eSortByX_ASC_Y_ASC:
            return sortByXThenY(list, true, true);
        case E::eSortByX_ASC_Y_DSC:
            return sortByXThenY(list, true, false);
        case E::eSortByX_DSC_Y_ASC:
            return sortByXThenY(list, false, true);
        case E::eSortByX_DSC_Y_DSC:
            return sortByXThenY(list, false, false);
        default:
            break;
    }
    const auto bits = static_cast<int32_t>(sortType);
    const auto x = [](const BlockItem& piece) { return piece.LocalPosition().x; };
    const auto y = [](const BlockItem& piece) { return piece.LocalPosition().y; };
    if ((bits & 1) != 0 || (bits & 2) != 0) {
        sortByWhole(list, x, (bits & 1) != 0);
    }
    if ((bits & 4) != 0 || (bits & 8) != 0) {
        sortByWhole(list, y, (bits & 4) != 0);
    }
    if (sortType == E::eSortByDist) {
        std::stable_sort(list.begin(), list.end(), [&](const BlockItem* a, const BlockItem* b) {
            return sortByDist(*a, *b, centre) < 0;
        });
    }
}

int32_t PickupFilter::sortByDist(const BlockItem& a, const BlockItem& b, Engine::Vec2 centre) {
    const Engine::Vec2 da = planarOf(a) - centre;
    const Engine::Vec2 db = planarOf(b) - centre;
    const float squaredA = da.x * da.x + da.y * da.y;
    const float squaredB = db.x * db.x + db.y * db.y;
    return static_cast<int32_t>((squaredA - squaredB) * 100.0f);
}

void PickupFilter::addUnregistered(Pieces& taken, const Pieces& candidates) {
    for (BlockItem* piece : candidates) {
        // Checks the growing list, so repeats within candidates are dropped too.
        if (isUnRegisterdItem(taken, *piece)) {
            taken.push_back(piece);
        }
    }
}

bool PickupFilter::isFree(const BlockItem& piece) {
    // Repeats two tests of PickUpBlockModule::candidates, because the filters accept lists from
    // elsewhere.
    return !piece.IsProcessing() && !piece.AllowDiffTypeConnect();
}

// Cells row by row, each row's columns left to right: each digit gives four cells, the highest bit
// first, and two digits a half row.
std::optional<std::vector<bool>> PickupFilter::parseCells(std::string_view binaryMap) {
    // Two digits make a half row of eight cells, so an odd length would end in the middle of one.
    if (binaryMap.size() % 2 != 0) {
        logUnreadableMap("odd length " + std::to_string(binaryMap.size()) + ": " + std::string(binaryMap));
        return std::nullopt;
    }
    std::vector<bool> cells;
    cells.reserve(binaryMap.size() * kCellsPerDigit);
    for (const char c : binaryMap) {
        const int32_t digit = hexDigit(c);
        // One bad character rejects the whole map; no partly read cells are returned.
        if (digit < 0) {
            logUnreadableMap("not a hexadecimal digit: " + std::string(binaryMap));
            return std::nullopt;
        }
        // The digit A is 10, binary 1010, and gives marked, unmarked, marked, unmarked from left
        // to right. Cell 19, at row 1 and column 3, is the lowest bit of the fifth digit.
        for (int32_t bit = kCellsPerDigit - 1; bit >= 0; --bit) {
            cells.push_back(((digit >> bit) & 1) != 0);
        }
    }
    return cells;
}

}  // namespace Brevant::Scenes::Puzzle
