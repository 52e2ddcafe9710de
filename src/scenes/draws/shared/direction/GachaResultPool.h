#pragma once

#include <cstdint>

#include "engine/core/RandomGenerator.h"

namespace Brevant::Scenes::Gacha {

// Which result animation a machine plays: a player's first draws choose only among the results that
// drop nothing, later ones among all of them.
struct GachaResultPool {
    std::int32_t DirectionResultVariantNum = 1;
    std::int32_t DirectionResultNoDropVariantNum = 1;
    std::int32_t CountForReleaseDirectionDropVariant = 0;

    // At least one result, whatever the machine's settings.
    std::int32_t Size(std::int32_t totalPlayCount) const;
    // A result id from 1 to the pool's size, from the engine's source or from the one given.
    std::int32_t Draw(std::int32_t totalPlayCount, Engine::RandomGenerator* source = nullptr) const;
};

}  // namespace Brevant::Scenes::Gacha
