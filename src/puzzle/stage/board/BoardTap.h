#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/timers/GameTimer.h"

namespace Engine {
class PhysicsShape;
}

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;

// The player's hand on the board: which piece a touch at a screen point hits, through the canvas
// rectangle and the camera the board is seen through, and what a tap on a piece starts: a bomb's
// explosion, an induced explosion, paced while the skill runs, or the erase of its group.
class BoardTap {
public:
    // The physics layers of the pieces and of the tappable link lines, named here when no scene did.
    static constexpr int BlockLayerNumber = 8;
    static constexpr int LineLayerNumber = 9;

    explicit BoardTap(BlockManagerWithTap& board) : board_(board) {}

    // The layers named and the induced explosions' pacing set, at the board's set-up.
    void SetUp();
    // The pacing runs only while induced explosions are on; else it stands ready.
    void Update(float deltaTime);

    // A touch at a screen point: true when a piece took it. `delegateTabBlock` hears of the tapped piece
    // when the tap erases something.
    bool Tap(Engine::Vec3 screenPos, const BlockItem::TapFunc& delegateTabBlock);
    bool TapBlock(BlockItem& block, const BlockItem::TapFunc& onTap);
    // Masks of the piece and link-line layers, for the tap's point query.
    uint32_t BlockLayer() const { return blockLayer_; }
    uint32_t LineLayer() const { return lineLayer_; }

private:
    void nameLayers();
    bool isTapTarget(const BlockItem& piece) const;
    std::optional<Engine::Vec2> boardPoint(Engine::Vec3 screenPos) const;
    bool tapLine(Engine::Vec2 at, const BlockItem::TapFunc& onTap);
    bool paceCausingTap(const BlockItem& block);
    void startGroupErase(BlockItem& block, const BlockItem::TapFunc& onTap);

    BlockManagerWithTap& board_;
    std::array<Engine::PhysicsShape*, 5> results_{};
    GameTimer causingTimer_{0.0f};
    uint32_t blockLayer_ = 0;
    uint32_t lineLayer_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle
