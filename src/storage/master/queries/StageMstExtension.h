#pragma once

#include <cstdint>
#include <span>

#include "storage/master/StageMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The costume bonus of a stage: each of the four board members (leader, two supports, helper) wearing
// the stage's costume adds 10 to the base 100 percent.
class StageMstExtension {
public:
    // The stage's thousand block: stage 10001001 wants costume 10001.
    static std::int32_t ParseCostumeId(const StageMst* stage) { return stage ? stage->stageMstId / 1000 : 0; }
    static std::int32_t GetCostumeBonus(const StageMst* stage, std::int32_t leader, std::int32_t support1,
                                        std::int32_t support2, std::int32_t helper) {
        const std::int32_t costumes[] = {leader, support1, support2, helper};
        return getCostumeBonus(stage, costumes);
    }
    // Over the first four ids, fewer when fewer are given.
    static std::int32_t getCostumeBonus(const StageMst* stage, std::span<const std::int32_t> costumeIds) {
        const std::int32_t wanted = ParseCostumeId(stage);
        std::int32_t bonus = 100;
        for (std::size_t i = 0; i < costumeIds.size() && i < 4; ++i) {
            bonus += costumeIds[i] == wanted ? 10 : 0;
        }
        return bonus;
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
