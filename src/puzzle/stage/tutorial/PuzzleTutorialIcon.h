#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Brevant::Scenes::Puzzle {

class BlockItem;

// One arrow of the tutorial board: it points at the piece nearest the middle of a group it was given,
// and keeps to that piece while the group keeps its id, or at one bomb.
class PuzzleTutorialIcon : public Engine::Component {
public:
    void SetActive(bool isActive);
    // Chooses the group's piece to point at; a group it cannot erase hides the icon.
    void SetUI(const std::vector<BlockItem*>& pieces);
    void SetUIBom(BlockItem& piece);
    // Moves onto the target, level with the board.
    void UpdatePos();

    size_t TargetCount() const { return transTarget_.size(); }
    // None once the piece is gone.
    Engine::Transform* Target() const { return transTargetMin_.Get(); }
    int32_t GroupId() const { return iGroupId_; }

private:
    // Pieces may leave the board under the icon: it holds them weakly.
    std::vector<Engine::Ref<Engine::Transform>> transTarget_;
    Engine::Ref<Engine::Transform> transTargetMin_;
    int32_t iGroupId_ = -1;
};

}  // namespace Brevant::Scenes::Puzzle
