#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "puzzle/skills/support/SupportSkillDefine.h"
#include "puzzle/stage/timers/Timer.h"

namespace Brevant::Scenes::Puzzle {

// One member's support skill inside a play: its parameters, its state, the routine that starts it and
// the timer that ends it, and the start, moment and end handlers its kind fills in. The manager boots,
// queues and updates it.
class SupportSkillItem : public std::enable_shared_from_this<SupportSkillItem> {
public:
    enum class SkillStatus : int32_t { Register = 0, Activate = 1, Complete = 2 };
    using EffectType = SupportSkillDefine::EffectType;
    using EBootTiming = SupportSkillDefine::EBootTiming;
    using EBootType = SupportSkillDefine::EBootType;
    using EAnimState = SupportSkillDefine::EAnimState;
    using Completion = std::function<void()>;
    using IconDisp = std::function<void(int32_t posIdx, int32_t dispPosIdx, EAnimState state)>;
    using Skill = std::function<void(Completion onComplete)>;
    using Effect = std::function<void(std::function<void(Completion onComplete)> onStart)>;
    using PlayVo = std::function<void(int32_t memberId, int32_t posIdx)>;

    // A skill's effect is over this long after a board change that has no effect time of its own.
    static constexpr float BoardEffectTime = 0.25f;
    // A board change waits this long after its icon has come in.
    static constexpr float PassiveStartDelay = 0.1f;

    IconDisp IconDispFunc;
    Skill SkillFunc;
    std::function<void()> MomentFunc;
    std::function<void()> AfterSkillFunc;
    bool IsOnlyEffect = false;
    Effect EffectFunc;
    int32_t MemberId = 0;
    PlayVo PlayVoFunc;
    SkillStatus NowStatus = SkillStatus::Register;
    EBootTiming bootTiming = EBootTiming::eMax;
    EBootType bootType = EBootType::eMax;
    EffectType skillType = EffectType::Unknown;
    int32_t priority = -1;
    int32_t posIdx = -1;
    int32_t dispPosIdx = -1;
    int32_t bootRate = -1;
    int32_t createNumMin = 0;
    int32_t createNumMax = 0;
    float effectTime = 0.0f;
    float riseRate = 1.0f;
    int32_t riseRateInt32 = 0;
    int32_t sumRiseRateInt32 = 0;
    int32_t norma = 10;
    bool isSumParam = false;
    int32_t sumCreateNumMin = 0;
    int32_t sumCreateNumMax = 0;
    float sumRiseRate = 0.0f;
    int32_t bootCount = 1;
    Timer effectTimer{BoardEffectTime};
    bool isSkillEnd = true;
    bool isForceEnd = false;
    bool enableTimeUpdate = false;

    float RiseRate() const { return isSumParam ? sumRiseRate : riseRate; }
    int32_t RiseRateI32() const { return isSumParam ? sumRiseRateInt32 : riseRateInt32; }
    int32_t CreateNumMin() const { return isSumParam ? sumCreateNumMin : createNumMin; }
    int32_t CreateNumMax() const { return isSumParam ? sumCreateNumMax : createNumMax; }
    bool IsBooted() const { return NowStatus != SkillStatus::Register; }

    // The rate is per mille as registered (1000 leaves the value as it is); an effect time of 0 or less
    // ends the effect BoardEffectTime after it started.
    void SetParam(int32_t rate, int32_t createMin, int32_t createMax, float time, float rise,
                  int32_t normaValue);
    // The parameters of a boot that runs its own effect.
    void ParamFirst();
    // Adds what `booted` brings to this running item's sums, from then on read by its handlers.
    void SameParamToSum(SupportSkillItem& booted);

    void Execute();
    // One frame in which the manager updates.
    void Update(float deltaTime);
    void ForceEnd();
    // Back to Register; the end handler runs whether or not it ran already.
    void OnReset();
    void MomentSkillEffect();
    void Dispose();

    // The kinds whose rate is kept as the fraction it adds.
    static bool AddsFraction(EffectType type);

private:
    bool changesBoard() const;
    // The per-mille rate turned into the fraction it adds, once.
    void convertRate();
    void runEffect(Completion onComplete);
    void finish(SkillStatus status);
    Engine::Routine startRoutine(std::shared_ptr<SupportSkillItem> self);

    bool isRateConverted = false;
    Engine::RoutineHandle routine;
};

}  // namespace Brevant::Scenes::Puzzle
