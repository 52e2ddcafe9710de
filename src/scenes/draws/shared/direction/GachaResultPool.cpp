/*
 * Turns the player's draw count into a pool size and picks a random id within it.
 */
#include "scenes/draws/shared/direction/GachaResultPool.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Brevant::Scenes::Gacha {

// With a release count of 10, a total of 9 still gets the smaller pool and 10 the full one.
std::int32_t GachaResultPool::Size(std::int32_t totalPlayCount) const {
    const std::int32_t size = totalPlayCount < CountForReleaseDirectionDropVariant ? DirectionResultNoDropVariantNum
                                                                                   : DirectionResultVariantNum;
    // Keeps Draw's range valid when a setting is 0 or negative.
    return std::max(size, 1);
}

std::int32_t GachaResultPool::Draw(std::int32_t totalPlayCount, Engine::RandomGenerator* source) const {
    const std::int32_t size = Size(totalPlayCount);
    return source ? source->Int(1, size) : Engine::Random::Int(1, size);
}

}  // namespace Brevant::Scenes::Gacha
