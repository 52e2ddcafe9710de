/*
 * Picks the next tap on the puzzle board by reading its pieces, without changing them. Choose
 * first looks for an idle bomb, unless a tutorial step comes too early for one, then for the
 * largest linked group, which it may swap for another member's group to let the commonest member
 * grow. The piece found is turned into a screen point through the board camera, ready for the
 * caller to press.
 */
#include "devtools/HeadlessPieceTap.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/Camera.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tutorial/TutorialBoard.h"
#include "scenes/puzzle/ScenePuzzle.h"

namespace Brevant::Support {

namespace {

using Scenes::Puzzle::BlockItem;
using Scenes::Puzzle::PuzzleOptions;
using Scenes::Puzzle::TutorialBoard;

// The tutorial's sub-steps whose goals the plain rule would not reach.
constexpr int32_t kGrowAGroupStep = 1;
// Used as a lower bound: from this sub-step on, idle bombs come first again.
constexpr int32_t kEraseABombStep = 3;

bool idle(const BlockItem& piece) {
    return piece.IsBomb() && piece.IsTachable() && !piece.IsProcessing();
}

const BlockItem* idleBomb(const std::vector<BlockItem*>& pieces) {
    for (const BlockItem* piece : pieces) {
        if (idle(*piece)) {
            return piece;
        }
    }
    return nullptr;
}

// Left squared, since the distances are only compared with each other.
float distanceSquared(const BlockItem& a, const BlockItem& b) {
    const float dx = a.Position().x - b.Position().x;
    const float dy = a.Position().y - b.Position().y;
    return dx * dx + dy * dy;
}

// Only a blast breaks a macaron: with one on the board, the idle bomb nearest to a macaron; else the first.
const BlockItem* bombToTap(const std::vector<BlockItem*>& pieces) {
    const BlockItem* chosen = nullptr;
    float nearest = 0.0f;
    for (const BlockItem* macaron : pieces) {
        if (!macaron->IsMacaron()) {
            continue;
        }
        for (const BlockItem* bomb : pieces) {
            // The check for no choice yet lets the first idle bomb in, as nothing could be nearer
            // than the starting zero.
            if (idle(*bomb) && (!chosen || distanceSquared(*bomb, *macaron) < nearest)) {
                chosen = bomb;
                nearest = distanceSquared(*bomb, *macaron);
            }
        }
    }
    return chosen ? chosen : idleBomb(pieces);
}

// The member with the most pieces on the board; the lowest id on a tie.
int32_t mostPiecesMember(const std::vector<BlockItem*>& pieces) {
    std::map<int32_t, int32_t> counts;
    for (const BlockItem* piece : pieces) {
        if (!piece->IsBomb()) {
            ++counts[piece->MemberID()];
        }
    }
    // Zero stays the answer when the board holds nothing but bombs, and largestOf takes zero as
    // leaving no member out.
    int32_t member = 0;
    int32_t most = 0;
    // The map runs in ascending id and only a higher count replaces the choice: with five pieces
    // each for members 3 and 7, member 3 is kept.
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

std::optional<HeadlessPieceTap::Choice> HeadlessPieceTap::Choose(const Scenes::Puzzle::ScenePuzzle& scene,
                                                                 bool saving) {
    if (!scene.Board() || !scene.boardCamera) {
        return std::nullopt;
    }
    const std::vector<BlockItem*>& pieces = scene.Board()->Blocks();
    const TutorialBoard* tutorial = scene.FirstTutorial();
    // Without a tutorial the step is -1, which matches neither of the tutorial's steps.
    const int32_t step = tutorial ? tutorial->SubStep() : -1;
    const auto at = [&scene](const BlockItem& piece) {
        const Engine::Vec3 screen = scene.boardCamera->WorldToScreenPoint(piece.Position());
        return Engine::Vec2{screen.x, screen.y};
    };
    if (!tutorial || step >= kEraseABombStep) {
        if (const BlockItem* bomb = tutorial ? idleBomb(pieces) : bombToTap(pieces)) {
            return Choice{at(*bomb), 0, true};
        }
    }
    const auto largestOf = [&pieces](int32_t keep) {
        std::pair<const BlockItem*, std::size_t> largest{nullptr, 0};
        for (const BlockItem* piece : pieces) {
            const auto& group = piece->Group();
            // Only a strictly larger group replaces the one held, so the first piece in board
            // order wins a tie; groups being deleted are passed over.
            if (group && !group->IsDeleting() && group->Blocks.size() > largest.second &&
                (keep == 0 || piece->MemberID() != keep)) {
                largest = {piece, group->Blocks.size()};
            }
        }
        return largest;
    };
    auto [chosen, largest] = largestOf(0);
    // A group long enough for a bomb is taken at once; short of that, a saving player lets the member with
    // the most pieces grow.
    const bool grow = step == kGrowAGroupStep ||
                      (!tutorial && saving &&
                       largest < static_cast<std::size_t>(PuzzleOptions::Current().EnableBombCreateNum()));
    if (grow) {
        const auto others = largestOf(mostPiecesMember(pieces));
        // Outside the tutorial, a board with no other member's group falls back to the largest
        // one. In the tutorial the empty result is taken as well, so no tap is made and the
        // growing group is left alone.
        if (others.first || tutorial) {
            std::tie(chosen, largest) = others;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    return Choice{at(*chosen), largest};
}

}  // namespace Brevant::Support
