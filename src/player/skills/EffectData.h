#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/Record.h"
#include "player/skills/stMultiRangeParam.h"

namespace Brevant::Scenes::Puzzle {

// The definition of what an active skill does on the board, read from a skill row's JSON text. It sits
// with the player's skills because they parse it when they are built; the board reads it from them.
// Keys a text leaves out keep the defaults below; the kind comes from the row, never from `skillType`.
struct EffectData {
    std::int32_t pickupType = 0;
    std::int32_t num = 0;
    std::int32_t skillRandomMin = 0;
    // Inclusive.
    std::int32_t skillRandomMax = 0;
    std::int32_t skillType = 0;
    // Read only when `skillTargetMulti` is absent.
    std::int32_t skillTarget = 0;
    std::int32_t baseLine = 0;
    std::int32_t positionX = 0;
    std::int32_t positionY = 0;
    std::int32_t pickupRangeSize = 0;
    std::int32_t causingRange = 100;
    // Absent and empty differ: an empty list is a malformed definition.
    std::optional<std::vector<std::int32_t>> skillTargetMulti;
    float intervalTime = 0;
    // A percentage.
    float lotteryRate = 0;
    std::int32_t enableCount = 0;
    bool allCombo = false;
    bool enterFever = false;
    bool makeBomb = true;
    bool makeWideBomb = false;
    bool toHighScore = false;
    bool toCausingAttr = false;
    bool toCompatible = false;
    bool priorityNotChain = true;
    bool causingBomb = false;
    bool chainDivide = false;
    std::int32_t forceBombNum = 0;
    std::int32_t forceBombType = 0;
    std::int32_t makeBombType = 0;
    std::int32_t skillValue = 1000;
    std::int32_t goldRandomMin = 0;
    std::int32_t goldRandomMax = 0;
    float skillTime = 0;
    float pickupWait = 0;
    float effectWait = 0;
    float afterWait = 0;
    std::optional<std::vector<stMultiRangeParam>> multiRange;
    std::int32_t sortType = 0;
    // The suffix of the catalog key of the range text.
    std::string text;

    SOLVANE_RECORD(EffectData, pickupType, num, skillRandomMin, skillRandomMax, skillType, skillTarget,
                   baseLine, positionX, positionY, pickupRangeSize, causingRange, skillTargetMulti,
                   intervalTime, lotteryRate, enableCount, allCombo, enterFever, makeBomb, makeWideBomb,
                   toHighScore, toCausingAttr, toCompatible, priorityNotChain, causingBomb, chainDivide,
                   forceBombNum, forceBombType, makeBombType, skillValue, goldRandomMin, goldRandomMax,
                   skillTime, pickupWait, effectWait, afterWait, multiRange, sortType, text)

    // The definition of a skill row's text; `skillId` names the row's skill in the error. A text that is
    // no JSON object, or holds a value its key cannot take (a number beyond 32 bits for an int key, a
    // string for a number), logs "SkillData_0006" and gives nothing, so that one bad row only leaves its
    // skill without an effect. A developer build also shows the error of a malformed text.
    static std::optional<EffectData> Parse(std::string_view json, std::int32_t skillId);
};

}  // namespace Brevant::Scenes::Puzzle
