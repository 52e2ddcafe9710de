/*
 * Gives each piece whose body is not static one random push, the force ranges chosen by whether
 * the piece lies above local y 0, unless too many pieces are above that line already.
 */
#include "puzzle/stage/board/BoardFan.h"

#include <algorithm>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"

namespace Brevant::Scenes::Puzzle {

// Whole numbers from `from` up to one below `below`.
int32_t BoardFan::draw(int32_t from, int32_t below) {
    // The max keeps the range from turning inside out: draw(5, 5) asks for 5 to 5, not 5 to 4.
    return random_.Int(from, std::max(from, below - 1));
}

int32_t BoardFan::GetRandHarf() {
    // The draw is 0 to 9, so a fanLeftRange of 3 gives +1 for 0, 1 and 2, three times in ten.
    return draw(0, 10) < fanLeftRange ? 1 : -1;
}

Engine::Vec2 BoardFan::force(const BlockItem& piece) {
    if (piece.LocalPosition().y > 0.0f) {
        const auto x = static_cast<float>(draw(fanForceTopYMin, fanForceTopYMax));
        return {x, static_cast<float>(draw(fanForceTopXMin, fanForceTopXMax))};
    }
    const auto y = static_cast<float>(draw(fanForceBottomYMin, fanForceBottomYMax));
    const int32_t magnitude = piece.LocalPosition().x > 0.0f ? draw(fanForceBottomXMin, fanForceBottomXMax) : 0;
    return {static_cast<float>(magnitude * GetRandHarf()), y};
}

void BoardFan::OnFunButton() {
    const std::vector<BlockItem*>& pieces = board_.Blocks();
    const auto upper = std::count_if(pieces.begin(), pieces.end(),
                                     [](const BlockItem* piece) { return piece->LocalPosition().y > 0.0f; });
    // With ten pieces, eight in the upper half still let the fan run and nine stop it.
    if (static_cast<double>(upper) > 0.8 * static_cast<double>(pieces.size())) {
        return;
    }
    for (BlockItem* piece : pieces) {
        const Engine::PhysicsBody* body = piece->Body();
        if (body && body->Type() != Engine::BodyType::Static) {
            piece->AddForce(force(*piece), static_cast<float>(fanForceAngle));
        }
    }
}

}  // namespace Brevant::Scenes::Puzzle
