/*
 * Turns a request into a list of pieces in three steps: candidates reads the board and leaves out
 * what may not be picked, shaped applies one geometric, random or member rule, and SortList orders
 * the outcome. The module changes neither the board nor the request. The rules themselves live in
 * PickupFilter and work on plain lists.
 */
#include "puzzle/skills/pickup/PickUpBlockModule.h"

#include <utility>

#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"

namespace Brevant::Scenes::Puzzle {

std::optional<PickupFilter::Pieces> PickUpBlockModule::GetPickupList(const Request& request) const {
    std::optional<PickupFilter::Pieces> picked = shaped(candidates(request), request);
    // Sorting comes last, so it orders the chosen pieces but has no say in which ones a random
    // pick draws.
    if (picked && request.type != EPickUpType::eNotChain) {
        PickupFilter::SortList(*picked, request.sortType, {request.x, request.y});
    }
    return picked;
}

PickupFilter::Pieces PickUpBlockModule::candidates(const Request& request) const {
    PickupFilter::Pieces list;
    // Without a board the pick goes on with an empty list, so a known shape gives an empty result
    // rather than nullopt.
    if (!target) {
        return list;
    }
    for (BlockItem* piece : target->Blocks()) {
        // One reason is enough to drop a piece. Bombs and macarons can be let in by the request,
        // busy and compatible pieces cannot. The filter is a bit set: 5 drops high score (1) and
        // treasure (4) pieces but keeps the causing ones (2).
        const bool dropped = piece->IsProcessing() || (piece->IsBomb() && !request.enableBomb) ||
                             (piece->IsMacaron() && !request.enableMacaron) ||
                             piece->AllowDiffTypeConnect() ||
                             ((request.filter & HighScore) != 0 && piece->HasHighScoreAttr()) ||
                             ((request.filter & Causing) != 0 && piece->HasCausingExpAttr()) ||
                             ((request.filter & TreasureKibbo) != 0 && piece->IsTreasureBoxKibbo());
        if (!dropped) {
            list.push_back(piece);
        }
    }
    return list;
}

std::optional<PickupFilter::Pieces> PickUpBlockModule::shaped(PickupFilter::Pieces list,
                                                              const Request& request) {
    using E = EPickUpType;
    const std::vector<int32_t>& targets = request.targetMemberList;
    switch (request.type) {
        case E::eHorizontal:
            return PickupFilter::Horizontal(list, request.baseLine, request.range);
        case E::eVertical:
            return PickupFilter::Vertical(list, request.baseLine, request.range);
        case E::eRange:
            return PickupFilter::InRange(list, request.x, request.y, request.range);
        case E::eDiagonal:
            return PickupFilter::Diagonal(list, request.x, request.y, request.range, true);
        case E::eXross:
            return PickupFilter::Xross(list, request.x, request.y, request.range);
        case E::eMultiArea:
            return PickupFilter::MultiArea(list, request.mulRangeParam);
        case E::eRandom:
            PickupFilter::Exclude(list, targets);
            return PickupFilter::Random(std::move(list), request.randomCount, request.priorityNotChain);
        case E::eMostType:
            // Excluding before ranking closes the gap: if a member with 10 pieces is excluded and
            // the next has 7, index 0 gives the one with 7.
            PickupFilter::Exclude(list, targets);
            return PickupFilter::LotType(list, request.pickupMostIdx);
        case E::eNotChain:
            return PickupFilter::Unchained(list);
        case E::eTargetType:
            PickupFilter::Specify(list, targets);
            return list;
        case E::eBinaryMap: {
            // An unreadable map becomes an empty list here, which keeps nullopt for an unknown
            // type.
            PickupFilter::Pieces marked =
                PickupFilter::BinaryMap(list, request.binaryMap).value_or(PickupFilter::Pieces{});
            // Done before the draw, so excluded members do not use up any of randomCount.
            PickupFilter::Exclude(marked, targets);
            return PickupFilter::Random(std::move(marked), request.randomCount, request.priorityNotChain);
        }
        case E::eDiagonalRev:
            return PickupFilter::Diagonal(list, request.x, request.y, request.range, false);
    }
    // Reached when the type holds a number that matches no enumerator, such as one cast from data.
    return std::nullopt;
}

}  // namespace Brevant::Scenes::Puzzle
