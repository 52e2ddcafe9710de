#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "puzzle/skills/card/EffectValue.h"

namespace Brevant::Scenes::Puzzle {

// The effect of a card without a passive skill: it grants nothing and has no value text.
class EffectValue::Empty final : public EffectValue {
public:
    Empty() : EffectValue(nullptr, ValueType::RealNumber) {}
    EffectCategory Category() const override { return EffectCategory::Empty; }
};

// Score: a fixed amount or per mille of the total score.
class EffectValue::Score final : public EffectValue {
public:
    using EffectValue::EffectValue;
    EffectCategory Category() const override { return EffectCategory::Score; }
    std::string GetValueText() const override;
    uint64_t GetValue(uint64_t totalScore) const;
};

// Coins: a fixed amount or per mille of the coin total.
class EffectValue::Gold final : public EffectValue {
public:
    using EffectValue::EffectValue;
    EffectCategory Category() const override { return EffectCategory::Gold; }
    std::string GetValueText() const override;
    int64_t GetValue(int64_t totalGold) const;
};

// Play time in milliseconds.
class EffectValue::Time final : public EffectValue {
public:
    explicit Time(std::shared_ptr<const Row> source)
        : EffectValue(std::move(source), ValueType::RealNumber) {}
    EffectCategory Category() const override { return EffectCategory::Time; }
    std::string GetValueText() const override;
    int32_t GetValue() const { return Num(); }
};

// Skill gauge: whole points (a thousand units each) or per mille of the gauge's maximum.
class EffectValue::Skill final : public EffectValue {
public:
    using EffectValue::EffectValue;
    EffectCategory Category() const override { return EffectCategory::Skill; }
    std::string GetValueText() const override;
    int32_t GetValue(int64_t skillMaxValue) const;
};

// Showtime, per mille of the meter or of the showtime's length.
class EffectValue::ShowTime final : public EffectValue {
public:
    explicit ShowTime(std::shared_ptr<const Row> source) : EffectValue(std::move(source), ValueType::Ratio) {}
    EffectCategory Category() const override { return EffectCategory::ShowTime; }
    std::string GetValueText() const override;
    int32_t GetRate() const { return Num(); }
};

// Extra bomb radius, per mille of the bomb's own.
class EffectValue::BombRange final : public EffectValue {
public:
    explicit BombRange(std::shared_ptr<const Row> source)
        : EffectValue(std::move(source), ValueType::Ratio) {}
    EffectCategory Category() const override { return EffectCategory::BombRange; }
    std::string GetValueText() const override;
    float GetValue(float range) const { return static_cast<float>(Num()) * range / 1000.0f; }
};

}  // namespace Brevant::Scenes::Puzzle
