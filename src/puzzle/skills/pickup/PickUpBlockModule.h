#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/skills/stMultiRangeParam.h"
#include "puzzle/skills/pickup/PickupFilter.h"

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;

// How the skills, the support skills and the board choose pieces of one board: from its free pieces,
// one shape, then an order.
class PickUpBlockModule {
public:
    enum class EPickUpType : int32_t {
        eHorizontal = 0,
        eVertical = 1,
        eRange = 2,
        eDiagonal = 3,
        eXross = 4,
        eMultiArea = 5,
        eRandom = 6,
        eMostType = 7,
        eNotChain = 8,
        eTargetType = 9,
        eBinaryMap = 10,
        eDiagonalRev = 11,
    };
    using ESortType = PickupFilter::ESortType;
    // Bits of what a pick leaves out besides the busy, compatible and (unless asked) bomb and macaron
    // pieces. `All` keeps the treasure pieces.
    enum AttributeFilter : int32_t { None = 0, HighScore = 1, Causing = 2, TreasureKibbo = 4, All = 3 };

    // One pick. `baseLine` is a band's line, `range` its half-width or a circle's radius, (`x`, `y`) a
    // shape's centre and the distance order's point; the target members are the only ones `eTargetType`
    // takes and the ones the random, most-member and bitmap picks never take.
    struct Request {
        EPickUpType type = EPickUpType::eRandom;
        float baseLine = 0;
        float range = 0;
        float x = 0;
        float y = 0;
        int32_t randomCount = 0;
        std::optional<std::vector<stMultiRangeParam>> mulRangeParam;
        std::vector<int32_t> targetMemberList;
        std::string binaryMap;
        ESortType sortType = ESortType::eNon;
        int32_t pickupMostIdx = 0;
        bool priorityNotChain = false;
        bool enableMacaron = false;
        bool enableBomb = false;
        int32_t filter = None;
    };

    explicit PickUpBlockModule(BlockManagerWithTap* target) : target(target) {}

    // The pieces of the pick in its order (`eNotChain` in board order); nothing for a shape outside
    // the kinds. A bitmap that cannot be read picks no piece.
    std::optional<PickupFilter::Pieces> GetPickupList(const Request& request) const;

    BlockManagerWithTap* target;

private:
    PickupFilter::Pieces candidates(const Request& request) const;
    static std::optional<PickupFilter::Pieces> shaped(PickupFilter::Pieces list, const Request& request);
};

}  // namespace Brevant::Scenes::Puzzle
