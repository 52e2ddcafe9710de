/*
 * Passes colours, pictures, scales and draw orders on to a piece's face, outline and treasure
 * overlay, checking each part before touching it. SetEdge in the header filters out unchanged
 * edges and calls writeEdge here for the rest.
 */
#include "puzzle/stage/board/BlockSprites.h"

#include <utility>

#include "engine/scene/Transform.h"

namespace Brevant::Scenes::Puzzle {

void BlockSprites::SetFaceColor(Engine::Color color) const {
    if (face) {
        face->SetColor(color);
    }
}

void BlockSprites::SetFaceSprite(std::shared_ptr<Engine::Sprite> sprite) const {
    if (face) {
        face->SetSprite(std::move(sprite));
    }
}

void BlockSprites::SetFaceScale(float scale) const {
    if (face) {
        Engine::Transform* transform = face->GetTransform();
        // z is written back as it was, so only the drawn size changes.
        transform->SetLocalScale({scale, scale, transform->LocalScale().z});
    }
}

void BlockSprites::SetOutlineSprite(std::shared_ptr<Engine::Sprite> sprite) const {
    if (outline) {
        outline->SetSprite(std::move(sprite));
    }
}

void BlockSprites::writeEdge(float texPos, float size) {
    if (Engine::WorldSprite* sprite = outline.Get()) {
        sprite->SetColor({texPos, size, 0.0f, 0.0f});
    }
    // Recorded even when there is no sprite to write to; otherwise SetEdge would come back here
    // every frame for a piece without an outline. The pointer serves only for comparison and is
    // never followed.
    edgeOutline_ = outline.lifeToken().get();
    edge_ = {texPos, size};
}

void BlockSprites::SetTreasureBoxColor(Engine::Color color) const {
    if (treasureBox) {
        treasureBox->SetColor(color);
    }
}

void BlockSprites::ShowTreasureBox(bool shown) const {
    if (treasureBox) {
        treasureBox->SetEnabled(shown);
    }
}

void BlockSprites::SetTreasureBoxSprite(int32_t kind) const {
    // The sign is checked before the cast, as a negative kind would turn into a huge index.
    if (treasureBox && kind >= 0 && static_cast<size_t>(kind) < treasureBoxSprites.size()) {
        treasureBox->SetSprite(treasureBoxSprites[static_cast<size_t>(kind)]);
    }
}

void BlockSprites::SetSortingGroupOrder(int32_t order) const {
    if (treasureBox) {
        treasureBox->SetSortingOrder(order + TreasureBoxOrderOffset);
    }
    if (face) {
        face->SetSortingOrder(order + FaceOrderOffset);
    }
    if (outline) {
        outline->SetSortingOrder(order + OutlineOrderOffset);
    }
}

void BlockSprites::SetDrawn(bool drawn) const {
    if (face) {
        face->SetEnabled(drawn);
    }
    if (outline) {
        outline->SetEnabled(drawn);
    }
    // Hiding switches the overlay off, but showing does not bring it back: whoever shows the piece
    // again must call ShowTreasureBox for that.
    if (!drawn) {
        ShowTreasureBox(false);
    }
}

}  // namespace Brevant::Scenes::Puzzle
