#pragma once

#include <cstdint>
#include <functional>

#include "foundation/defines/SkillDefine.h"

namespace Brevant::Scenes::Puzzle {

// The leader's skill gauge: it fills to a maximum of the skill's need count in gauge units, and from
// the configured use count on, every use raises the maximum by the configured rate (compounding).
class SkillConductor {
public:
    enum class AddMethodOption : int32_t { None = 0, EffectivePassiveSkill = 1, Default = 1 };
    using UpdateCounterFunc = std::function<void(float value, int64_t max)>;

    // Gauge units per point of the need count.
    static constexpr int32_t GuageExpand = 1000;
    // What the gauge keeps when the master data has no row for a value.
    static constexpr int32_t DefaultInvokeLimit = 10;
    static constexpr int32_t DefaultLimitedRate = 100;

    void Init(UpdateCounterFunc updateSkillCounterFunc, int32_t enableBootCount);
    void Dispose();

    bool IsSkillEnable() const;
    SkillDefine::ESkillType UseSkillType() const { return skillType_; }
    void SetSkillType(SkillDefine::ESkillType type) { skillType_ = type; }
    int32_t TotalSkillCount() const { return totalSkillCount_; }
    int64_t SkillCounter() const { return skillCounter_; }
    int64_t EnableBootCount() const { return enableBootCount_; }
    void AddSkillBootCount() { ++totalSkillCount_; }
    // Empties the gauge after a use, first raising the maximum once the uses reach the limit.
    void ResetCounter();
    void AddSkillCounter(int32_t value, AddMethodOption option);

    // Told the new maximum when it grows.
    std::function<void(int64_t)> OnUpdateMaxValue;

    static bool IsEnableAddGuage();
    static void SetIsEnableAddGuage(bool open);
    static bool IsSkillBtnUseEnable();
    static void SetIsSkillBtnUseEnable(bool enable);
    static bool IsLoopEffectEnter();
    static void SetIsLoopEffectEnter(bool entered);
    // A skill's erased pieces are scored one chain per group they came from.
    static bool ChainDivide();
    static void SetChainDivide(bool divide);

private:
    void report() const;

    int64_t skillCounter_ = 0;
    int32_t totalSkillCount_ = 0;
    int64_t enableBootCount_ = 0;
    int32_t invokeLimit_ = DefaultInvokeLimit;
    int32_t limitedRate_ = DefaultLimitedRate;
    SkillDefine::ESkillType skillType_ = SkillDefine::ESkillType::eDelete;
    UpdateCounterFunc updateSkillCounterFunc_;
};

}  // namespace Brevant::Scenes::Puzzle
