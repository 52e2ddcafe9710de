#include "scenes/pregame/field/CurveLayout.h"

namespace Brevant::App::PreGame {

const CurveLayout::Spot* CurveLayout::at(std::int32_t spot) const {
    return spot >= 0 && spot < ShowSpotMax ? &spots[static_cast<std::size_t>(spot)] : nullptr;
}

bool CurveLayout::IsChallengeable(std::int32_t spot) const {
    const Spot* state = at(spot);
    return state && state->challengeable;
}

bool CurveLayout::IsComplete(std::int32_t spot) const {
    const Spot* state = at(spot);
    return state && state->complete;
}

void CurveLayout::SetSpot(std::int32_t spot, Spot state) {
    if (spot >= 0 && spot < ShowSpotMax) {
        spots[static_cast<std::size_t>(spot)] = state;
    }
}

}  // namespace Brevant::App::PreGame
