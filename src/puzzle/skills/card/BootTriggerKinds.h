#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "puzzle/skills/card/BootTrigger.h"
#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

// The trigger of a card without a passive skill: never ready.
class BootTrigger::Empty final : public BootTrigger {
public:
    Empty() : BootTrigger(NoCardId, nullptr) {}
    TriggerType Type() const override { return TriggerType::Empty; }
    bool isReady() const override { return false; }
};

// At the play's first check (AtStart) or at its end (AtEnd): nothing to watch.
class BootTrigger::Always final : public BootTrigger {
public:
    Always(int32_t userCardId, std::shared_ptr<const Row> row, TriggerType type)
        : BootTrigger(userCardId, std::move(row)), triggerType(type) {}
    bool IsAlways() const override { return true; }
    TriggerType Type() const override { return triggerType; }
    bool isReady() const override { return true; }

    TriggerType triggerType;
};

// The remaining play time in whole seconds, rounded up; not ready before the first report.
class BootTrigger::RemainingTime final : public BootTrigger {
public:
    using BootTrigger::BootTrigger;
    TriggerType Type() const override { return TriggerType::RemainingTime; }
    bool isReady() const override { return restTime <= Target(); }
    void Update(int32_t restGamePlayTime) { restTime = restGamePlayTime; }

    int32_t restTime = std::numeric_limits<int32_t>::max();
};

// The highest value reported so far against the threshold, compared in the value's own type.
template <class Value>
class BootTrigger::MoreThanValue : public BootTrigger {
public:
    using BootTrigger::BootTrigger;
    bool isReady() const override { return highScore >= static_cast<Value>(Target()); }
    void Update(Value totalValue) {
        if (totalValue > highScore) {
            highScore = totalValue;
        }
    }

    Value highScore = 0;
};

class BootTrigger::Score final : public BootTrigger::MoreThanValue<uint64_t> {
public:
    using MoreThanValue::MoreThanValue;
    TriggerType Type() const override { return TriggerType::GetOverScore; }
};

class BootTrigger::Gold final : public BootTrigger::MoreThanValue<int64_t> {
public:
    using MoreThanValue::MoreThanValue;
    TriggerType Type() const override { return TriggerType::GetOverGold; }
};

// The combo's threshold is compared at 64 bits, so a target past 32 bits is never met.
class BootTrigger::Combo final : public BootTrigger::MoreThanValue<int32_t> {
public:
    using MoreThanValue::MoreThanValue;
    TriggerType Type() const override { return TriggerType::GetOverCombo; }
    bool isReady() const override { return static_cast<int64_t>(highScore) >= Target(); }
};

// Counts events of its kind against the threshold.
class BootTrigger::CountTrigger : public BootTrigger {
public:
    using BootTrigger::BootTrigger;
    bool isReady() const override { return count >= Target(); }
    void Update() { ++count; }

    int32_t count = 0;
};

class BootTrigger::UesSkil final : public BootTrigger::CountTrigger {
public:
    using CountTrigger::CountTrigger;
    TriggerType Type() const override { return TriggerType::UseSkill; }
};

class BootTrigger::StartOnShowtime final : public BootTrigger::CountTrigger {
public:
    using CountTrigger::CountTrigger;
    TriggerType Type() const override { return TriggerType::StartOnShowtime; }
};

// Bombs about to explode, of the option's kind.
class BootTrigger::EraseBomb final : public BootTrigger {
public:
    enum class Option : int32_t { NoTarget = 0, Normal = 1, Gold = 2, Time = 3, Score = 4 };

    using BootTrigger::BootTrigger;
    TriggerType Type() const override { return TriggerType::EraseBomb; }
    bool isReady() const override { return count >= Target(); }
    void Update(BlockItem::E_BombType bombType);

    int32_t count = 0;
};

// Erased groups of at least the option's size.
class BootTrigger::EraseChain final : public BootTrigger {
public:
    enum class Option : int32_t { Invalid = 0, Blue = 1, Yellow = 2, Red = 3, Rainbow = 4 };

    // Any other option never counts.
    EraseChain(int32_t userCardId, std::shared_ptr<const Row> row);
    TriggerType Type() const override { return TriggerType::EraseChain; }
    bool isReady() const override { return count >= Target(); }
    void Update(int32_t eraseChain) {
        if (eraseChain >= border) {
            ++count;
        }
    }

    int32_t count = 0;
    int32_t border;
};

// Erased pieces, of one team member or of any member.
class BootTrigger::EraseKibbo final : public BootTrigger {
public:
    enum class Option : int32_t { NoTarget = 0, Leader = 1, Support1 = 2, Support2 = 3 };
    static constexpr int32_t AnyMember = 0;

    EraseKibbo(int32_t userCardId, std::shared_ptr<const Row> row, const UnitData& unit);
    TriggerType Type() const override { return TriggerType::EraseKibbo; }
    bool isReady() const override { return count >= Target(); }
    // One erased group, or the pieces of a cross-member group one by one.
    void Update(const std::vector<BlockItem*>& blocks);
    void Update(BlockItem::EBlockType blockType, int32_t memberMstId, int32_t addCount);

    int32_t memberId;
    int32_t count = 0;

private:
    bool counts(BlockItem::EBlockType blockType, int32_t memberMstId) const;
};

}  // namespace Brevant::Scenes::Puzzle
