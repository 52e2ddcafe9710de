#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "player/skills/stMultiRangeParam.h"

namespace Brevant::Scenes::Puzzle {

class BlockItem;

// The shapes, draws and orders by which the skills choose pieces from a list, in board-local units
// (x to the right, y upwards). The filters that give a new list leave their input as it was; pieces are
// told apart by their `ID`, so a piece is taken at most once even where shapes overlap.
class PickupFilter {
public:
    using Pieces = std::vector<BlockItem*>;

    // A combined sort (x, then y among equal x) compares exact positions; a single one counts
    // positions less than a unit apart as equal.
    enum class ESortType : int32_t {
        eNon = 0,
        eSortByX_ASC = 1,
        eSortByX_DSC = 2,
        eSortByY_ASC = 4,
        eSortByY_DSC = 8,
        eSortByX_ASC_Y_ASC = 5,
        eSortByX_ASC_Y_DSC = 9,
        eSortByX_DSC_Y_ASC = 6,
        eSortByX_DSC_Y_DSC = 10,
        eSortByDist = 16,
    };

    // The band of y in [baseLineY - rangeY, baseLineY + rangeY], compatible pieces left out.
    static Pieces Horizontal(const Pieces& list, float baseLineY, float rangeY);
    // The band of x in [baseLineX - rangeX, baseLineX + rangeX].
    static Pieces Vertical(const Pieces& list, float baseLineX, float rangeX);
    // The pieces that overlap the circle, a big piece by its scaled collider.
    static Pieces InRange(const Pieces& list, float x, float y, float range);
    // The centre circle, then circles of the same radius a radius apart along the diagonal, out to
    // 400 units each side, the near side (+) before the far one (-) at each step. A radius of 0 or
    // less has no steps to take: the centre circle alone.
    static Pieces Diagonal(const Pieces& list, float x, float y, float range, bool isRightUp);
    // The rising diagonal, then what the falling one adds.
    static Pieces Xross(const Pieces& list, float x, float y, float range);
    static Pieces MultiArea(const Pieces& list, const std::optional<std::vector<stMultiRangeParam>>& circles);
    // `count` pieces drawn with the puzzle generator; all of the list, in its order, when `count` is 0
    // or more than it holds. With `priorityNotChain` all but the last pick come from the pieces that
    // stand alone while enough of them are left.
    static Pieces Random(Pieces list, int32_t count, bool priorityNotChain);
    // The pieces of the member ranked `index` by its number of pieces (ties by first appearance), in
    // list order; empty past the last member.
    static Pieces LotType(const Pieces& list, int32_t index);
    // The pieces in no group of two or more.
    static Pieces Unchained(const Pieces& list);
    // The free pieces in the cells the hexadecimal bitmap marks (four characters a row of 16 cells of
    // 46.875 units, row 0 rising from the field's top edge, rows downwards). Nothing, logged, for an odd
    // length or a character that is no hexadecimal digit.
    static std::optional<Pieces> BinaryMap(const Pieces& list, std::string_view binaryMap);
    // The pieces whose collider reaches into the rectangle.
    static Pieces Rectanble(const Pieces& list, const Engine::Rect& rect);
    // Keeps only the pieces of the members.
    static void Specify(Pieces& list, const std::vector<int32_t>& memberIds);
    // Drops the pieces of the members.
    static void Exclude(Pieces& list, const std::vector<int32_t>& memberIds);
    // The candidates not registered, in candidate order.
    static Pieces findNotExistsItem(const Pieces& registered, const Pieces& candidates);
    static bool isUnRegisterdItem(const Pieces& registered, const BlockItem& piece);
    // Orders the list in place; `centre` is the point the distance order measures from. The order is
    // stable, so pieces a sort counts as equal keep their order.
    static void SortList(Pieces& list, ESortType sortType, Engine::Vec2 centre);
    // Negative when `a` lies nearer the centre: the squared distances' difference times 100, whole.
    static int32_t sortByDist(const BlockItem& a, const BlockItem& b, Engine::Vec2 centre);

private:
    static void addUnregistered(Pieces& taken, const Pieces& candidates);
    static bool isFree(const BlockItem& piece);
    static std::optional<std::vector<bool>> parseCells(std::string_view binaryMap);
};

}  // namespace Brevant::Scenes::Puzzle
