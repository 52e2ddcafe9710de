#include "devtools/HeadlessPieceTap.h"

#include <cstdint>
#include <map>

#include "engine/render/Camera.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/tutorial/TutorialBoard.h"
#include "scenes/puzzle/ScenePuzzle.h"

namespace Brevant::Support {

namespace {

using Scenes::Puzzle::BlockItem;
using Scenes::Puzzle::TutorialBoard;

// The tutorial's sub-steps whose goals the plain rule would not reach.
constexpr int32_t kGrowAGroupStep = 1;
constexpr int32_t kEraseABombStep = 3;

const BlockItem* idleBomb(const std::vector<BlockItem*>& pieces) {
    for (const BlockItem* piece : pieces) {
        if (piece->IsBomb() && piece->IsTachable() && !piece->IsProcessing()) {
            return piece;
        }
    }
    return nullptr;
}

// The member with the most pieces on the board; the lowest id on a tie.
int32_t mostPiecesMember(const std::vector<BlockItem*>& pieces) {
    std::map<int32_t, int32_t> counts;
    for (const BlockItem* piece : pieces) {
        if (!piece->IsBomb()) {
            ++counts[piece->MemberID()];
        }
    }
    int32_t member = 0;
    int32_t most = 0;
    for (const auto& [id, count] : counts) {
        if (count > most) {
            member = id;
            most = count;
        }
    }
    return member;
}

}  // namespace

std::string HeadlessPieceTap::Choice::What() const {
    return bomb ? "a bomb" : "a piece of a group of " + std::to_string(groupSize);
}

std::optional<HeadlessPieceTap::Choice> HeadlessPieceTap::Choose(const Scenes::Puzzle::ScenePuzzle& scene) {
    if (!scene.Board() || !scene.boardCamera) {
        return std::nullopt;
    }
    const std::vector<BlockItem*>& pieces = scene.Board()->Blocks();
    const TutorialBoard* tutorial = scene.FirstTutorial();
    const int32_t step = tutorial ? tutorial->SubStep() : -1;
    const auto at = [&scene](const BlockItem& piece) {
        const Engine::Vec3 screen = scene.boardCamera->WorldToScreenPoint(piece.Position());
        return Engine::Vec2{screen.x, screen.y};
    };
    if (step >= kEraseABombStep) {
        if (const BlockItem* bomb = idleBomb(pieces)) {
            return Choice{at(*bomb), 0, true};
        }
    }
    const int32_t keep = step == kGrowAGroupStep ? mostPiecesMember(pieces) : 0;
    const BlockItem* chosen = nullptr;
    std::size_t largest = 0;
    for (const BlockItem* piece : pieces) {
        const auto& group = piece->Group();
        if (group && !group->IsDeleting() && group->Blocks.size() > largest &&
            (keep == 0 || piece->MemberID() != keep)) {
            largest = group->Blocks.size();
            chosen = piece;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    return Choice{at(*chosen), largest};
}

}  // namespace Brevant::Support
