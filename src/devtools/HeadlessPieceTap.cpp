#include "devtools/HeadlessPieceTap.h"

#include "engine/render/Camera.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "scenes/puzzle/ScenePuzzle.h"

namespace Brevant::Support {

std::optional<HeadlessPieceTap::Choice> HeadlessPieceTap::Choose(const Scenes::Puzzle::ScenePuzzle& scene) {
    if (!scene.Board() || !scene.boardCamera) {
        return std::nullopt;
    }
    const Scenes::Puzzle::BlockItem* chosen = nullptr;
    std::size_t largest = 0;
    for (const auto* piece : scene.Board()->Blocks()) {
        const auto& group = piece->Group();
        if (group && !group->IsDeleting() && group->Blocks.size() > largest) {
            largest = group->Blocks.size();
            chosen = piece;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    const Engine::Vec3 screen = scene.boardCamera->WorldToScreenPoint(chosen->Position());
    return Choice{{screen.x, screen.y}, largest};
}

}  // namespace Brevant::Support
