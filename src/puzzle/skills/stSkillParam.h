#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "player/skills/stMultiRangeParam.h"
#include "puzzle/skills/pickup/PickupFilter.h"
#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

// What one run of a skill works with, filled from its definition by the builder and copied whole into
// the executor. All zero until filled.
struct stSkillParam {
    int32_t num = 0;
    int32_t numMin = 0;
    // Exclusive: a drawn count takes [numMin, numMax), so both ends of the definition come up.
    int32_t numMax = 0;
    float baseLine = 0;
    Engine::Vec2 pivot;
    float widthRange = 0;
    float causingRange = 0;
    // The members aimed at, by id, in the order the definition chose them.
    std::vector<int32_t> targetMember;
    float efxTime = 0;
    float interval = 0;
    // A fraction from 0 to 1.
    float rate = 0;
    int32_t enableCount = 0;
    std::vector<stMultiRangeParam> mulRangeParam;
    std::string binaryMap;
    bool isAllCombo = false;
    bool isEnterFever = false;
    bool isMakeBomb = false;
    bool isWideRange = false;
    bool isHighScore = false;
    bool isCausingAttr = false;
    bool isCompatible = false;
    bool priorityNotChain = false;
    bool causingBomb = false;
    int32_t forceBombNum = 0;
    BlockItem::E_BombType forceBombType = BlockItem::E_BombType::eNon;
    BlockItem::E_BombType makeBombType = BlockItem::E_BombType::eNon;
    int32_t skillValue = 0;
    bool chainDivide = false;
    int32_t goldRandomMin = 0;
    int32_t goldRandomMax = 0;
    float waitForPickUp = 0;
    float waitForEffect = 0;
    float waitForAfter = 0;
    PickupFilter::ESortType sortType = PickupFilter::ESortType::eNon;
};

}  // namespace Brevant::Scenes::Puzzle
