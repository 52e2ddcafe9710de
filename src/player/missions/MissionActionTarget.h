#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/records/Record.h"
#include "player/missions/MissionLimitation.h"
#include "player/missions/ValueTemplate.h"

namespace Brevant::App::ClientData::Mission {

// The goal of a mission: the one counter to reach, and the members the goal is about (the puzzle reads
// the Target rule's characters as the goal's targets).
class MissionActionTarget {
public:
    enum class Type : std::int32_t {
        None = 0,
        Score = 1,
        Gold = 2,
        Combo = 3,
        Chain = 4,
        ShowTime = 5,
        Skill = 6,
        EraseAll = 7,
        EraseLeader = 8,
        EraseTarget = 9,
        BombAll = 10,
        BombTime = 11,
        BombScore = 12,
        BombGold = 13,
        ChainCount = 14,
        Macaron = 15,
    };

    // The counters in the order that decides the goal when several are set.
    struct Value : ValueTemplate<Value> {
        std::int64_t score = 0;
        std::int64_t gold = 0;
        std::int64_t combo = 0;
        std::int64_t chain = 0;
        std::int32_t showTime = 0;
        std::int32_t skill = 0;
        std::int32_t eraseAll = 0;
        std::int32_t eraseLeader = 0;
        std::int32_t eraseTarget = 0;
        std::int32_t bombAll = 0;
        std::int32_t bombTime = 0;
        std::int32_t bombScore = 0;
        std::int32_t bombGold = 0;
        Mission::ChainCount chainCount;
        std::int32_t macaron = 0;

        SOLVANE_RECORD(Value, score, gold, combo, chain, showTime, skill, eraseAll, eraseLeader, eraseTarget,
                       bombAll, bombTime, bombScore, bombGold, chainCount, macaron)
    };

    // The form a goal text is read in.
    struct Text {
        MissionLimitation limitation;
        Value value;

        SOLVANE_RECORD(Text, limitation, value)
    };

    MissionActionTarget() = default;
    // Most goals name no member, and a limitation is large: one that holds no entry is not kept.
    explicit MissionActionTarget(Text text);

    // None when the goal names no member.
    std::shared_ptr<const MissionLimitation> limitation;
    Value value;

    // The goal counter's type, its key matched without regard to case; None without a goal.
    Type ToType() const;
    // The type's name as the goal keys spell it; "None" for None.
    static std::string_view TypeName(Type type);
    // The number to reach; 0 without a goal.
    std::int64_t GetMax() const;
    // The chain length that counts toward a ChainCount goal; 0 for any other.
    std::int32_t LowerLimit() const;
};

}  // namespace Brevant::App::ClientData::Mission
