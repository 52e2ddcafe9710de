#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldSprite.h"

namespace Brevant::Scenes::Puzzle {

// The drawn parts of one piece as its template gives them: the face, the outline (whose colour carries
// the outline material's strip position and edge size), the treasure overlay, and the pictures the piece
// swaps in (one per bomb kind, one per treasure kind). Any part may be missing; whatever would touch a
// missing part is skipped.
class BlockSprites {
public:
    // Draw orders above the member's order: the outline, then the face, then the treasure overlay.
    static constexpr int32_t OutlineOrderOffset = 100;
    static constexpr int32_t FaceOrderOffset = 120;
    static constexpr int32_t TreasureBoxOrderOffset = 121;

    Engine::Ref<Engine::WorldSprite> face;
    Engine::Ref<Engine::WorldSprite> outline;
    Engine::Ref<Engine::WorldSprite> treasureBox;
    // By bomb kind, eNormal first.
    std::array<std::shared_ptr<Engine::Sprite>, 4> bombSprites;
    // By treasure kind.
    std::vector<std::shared_ptr<Engine::Sprite>> treasureBoxSprites;

    void SetFaceColor(Engine::Color color) const;
    void SetFaceSprite(std::shared_ptr<Engine::Sprite> sprite) const;
    // The face object's scale on x and y: the size the face picture is drawn at.
    void SetFaceScale(float scale) const;
    void SetOutlineSprite(std::shared_ptr<Engine::Sprite> sprite) const;
    // What the outline material reads: the row of its edge strip and the edge's size. Written every
    // frame for every piece, mostly with the values it already has; those are kept here, so that an
    // unchanged edge reaches neither the handle's life nor the sprite.
    void SetEdge(float texPos, float size) {
        // A destroyed outline needs nothing either, so only another handle or other values go further.
        if (outline.lifeToken().get() != edgeOutline_ || Engine::Vec2{texPos, size} != edge_) {
            writeEdge(texPos, size);
        }
    }
    void SetTreasureBoxColor(Engine::Color color) const;
    void ShowTreasureBox(bool shown) const;
    // The overlay picture of a treasure kind; a kind without one keeps the picture it has.
    void SetTreasureBoxSprite(int32_t kind) const;
    void SetSortingGroupOrder(int32_t order) const;
    // A hidden piece draws neither face nor outline, nor its overlay.
    void SetDrawn(bool drawn) const;

private:
    void writeEdge(float texPos, float size);

    // The outline the edge was last written to; a handle set to another object writes again.
    const Engine::ObjectLife* edgeOutline_ = nullptr;
    Engine::Vec2 edge_{};
};

}  // namespace Brevant::Scenes::Puzzle
