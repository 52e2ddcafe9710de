/*
 * Carries one support skill from boot to end. Execute starts a routine that shows the icon, waits
 * for the play's timers or the last bonus, and then runs the effect directly or through the effect
 * handler. The effect's start arms the timer, Update counts it down, and finish calls the end
 * handler and clears the run's state. ParamFirst seeds the sums at a boot, and SameParamToSum adds
 * further boots of the kind to them.
 */
#include "puzzle/skills/support/SupportSkillItem.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/input/PuzzleTapManager.h"

namespace Brevant::Scenes::Puzzle {

using Extensions::ActionExtension;

namespace {

constexpr float perMille = 1000.0f;

}  // namespace

void SupportSkillItem::SetParam(int32_t rate, int32_t createMin, int32_t createMax, float time, float rise,
                                int32_t normaValue) {
    priority = SupportSkillDefine::PriorityOf(skillType);
    bootRate = rate;
    createNumMin = createMin;
    createNumMax = createMax;
    effectTime = time;
    riseRate = rise;
    // CoinUp works with the whole per-mille surplus: a registered 1500 gives 500, and 1000 gives
    // 0.
    riseRateInt32 = static_cast<int32_t>(rise) - static_cast<int32_t>(perMille);
    norma = normaValue;
    IsOnlyEffect = false;
    // The timer needs a positive length, so a skill without an effect time of its own falls back
    // to the board-change time.
    effectTimer = Timer(effectTime > 0.0f ? effectTime : BoardEffectTime);
}

bool SupportSkillItem::AddsFraction(EffectType type) {
    switch (type) {
        case EffectType::ComboJudgement:
        case EffectType::FeverPlus:
        case EffectType::SkillGagePlus:
        case EffectType::ScorePlus:
        case EffectType::ChargeLeader:
        case EffectType::BombRange:
        case EffectType::ChainDistanceExp:
            return true;
        default:
            return false;
    }
}

bool SupportSkillItem::changesBoard() const {
    return bootType == EBootType::ePassive;
}

void SupportSkillItem::convertRate() {
    // Once per item: a later boot keeps the fraction, even one above 1.
    if (isRateConverted) {
        return;
    }
    isRateConverted = true;
    // Values of 1 or less are taken as fractions already; above that, 1500 becomes (1500 - 1000) /
    // 1000 = 0.5.
    if (riseRate > 1.0f) {
        riseRate = (riseRate - perMille) / perMille;
    }
}

// Must run before SameParamToSum, which adds to these sums and would otherwise build on those of
// an earlier run.
void SupportSkillItem::ParamFirst() {
    if (AddsFraction(skillType)) {
        convertRate();
        sumRiseRate = riseRate;
    } else if (changesBoard()) {
        sumCreateNumMin = createNumMin;
        sumCreateNumMax = createNumMax;
    } else if (skillType == EffectType::CoinUp) {
        sumRiseRateInt32 = riseRateInt32;
    }
}

// A running 0.5 joined by a boot of 0.2 gives 0.7, and board counts of 2 to 4 joined by 1 to 3
// give 3 to 7.
void SupportSkillItem::SameParamToSum(SupportSkillItem& booted) {
    if (AddsFraction(skillType)) {
        booted.convertRate();
        sumRiseRate += booted.riseRate;
    } else if (changesBoard()) {
        sumCreateNumMin += booted.createNumMin;
        sumCreateNumMax += booted.createNumMax;
    } else if (skillType == EffectType::CoinUp) {
        sumRiseRateInt32 += booted.riseRateInt32;
    } else {
        // Kinds with nothing to add leave the flag alone, so their getters go on returning the
        // item's own values.
        return;
    }
    isSumParam = true;
}

void SupportSkillItem::Execute() {
    NowStatus = SkillStatus::Activate;
    if (changesBoard()) {
        Timer::SetIsTimerUpdateSupport(false);
    }
    isSkillEnd = false;
    // The routine holds a shared pointer to the item, which must therefore already be owned by one
    // when Execute is called.
    routine = Solvane::Common::SolvaneCoroutine::Process(startRoutine(shared_from_this()), nullptr);
}

Engine::Routine SupportSkillItem::startRoutine(std::shared_ptr<SupportSkillItem> self) {
    ActionExtension::SafeCall(IconDispFunc, posIdx, dispPosIdx, EAnimState::Active);
    if (changesBoard()) {
        PuzzleTapManager::Instance().SetTouchEnable(PuzzleTapManager::TouchState::SupportSkill, false);
    }
    // Once the last bonus has begun the skill no longer waits for the timers.
    while (!SupportSkillManager::IsLastBonusEnter() && !Timer::IsTimerUpdate()) {
        co_yield nullptr;
    }
    if (changesBoard()) {
        co_yield Engine::WaitForSeconds{PassiveStartDelay};
    }
    // An effect-only item skips the voice and the skill handler but still lets its timer run, so
    // it ends as the others do.
    if (IsOnlyEffect) {
        isSkillEnd = false;
        enableTimeUpdate = true;
        co_return;
    }
    if (EffectFunc) {
        // The effect handler decides when the skill itself starts by calling back; the captured
        // pointer keeps the item alive until then.
        EffectFunc([self](Completion onComplete) { self->runEffect(std::move(onComplete)); });
    } else {
        runEffect(nullptr);
    }
}

void SupportSkillItem::runEffect(Completion onComplete) {
    ActionExtension::SafeCall(PlayVoFunc, MemberId, posIdx);
    isSkillEnd = false;
    ActionExtension::SafeCall(SkillFunc, std::move(onComplete));
    // The time counts from the effect's start: Update ignores the item until the flag below is
    // set, so the waits before it cost nothing.
    effectTimer.Reset();
    enableTimeUpdate = true;
}

void SupportSkillItem::Update(float deltaTime) {
    if (isForceEnd || !enableTimeUpdate) {
        return;
    }
    // An always-on skill is not ended by its timer; instead it keeps the support timers switched
    // on in each update.
    if (bootTiming == EBootTiming::eAlways) {
        Timer::SetIsTimerUpdateSupport(true);
        return;
    }
    if (effectTimer.Update(deltaTime, true)) {
        finish(SkillStatus::Complete);
    }
}

void SupportSkillItem::finish(SkillStatus status) {
    // The end handler comes first, while the summed flag still stands, so it reads the same totals
    // the effect ran with.
    ActionExtension::SafeCall(AfterSkillFunc);
    isSkillEnd = true;
    isForceEnd = false;
    enableTimeUpdate = false;
    effectTimer.Reset();
    isSumParam = false;
    NowStatus = status;
}

void SupportSkillItem::ForceEnd() {
    isForceEnd = true;
    finish(SkillStatus::Complete);
    // The icon is hidden here because finish does not do it.
    ActionExtension::SafeCall(IconDispFunc, posIdx, dispPosIdx, EAnimState::Disactive);
}

void SupportSkillItem::OnReset() {
    finish(SkillStatus::Register);
}

void SupportSkillItem::MomentSkillEffect() {
    ActionExtension::SafeCall(MomentFunc);
}

void SupportSkillItem::Dispose() {
    // A skill disposed of in mid-run still gets its end handler, which has to be called before the
    // handlers are cleared below.
    if (!isSkillEnd) {
        ActionExtension::SafeCall(AfterSkillFunc);
    }
    routine.Stop();
    routine = {};
    IconDispFunc = nullptr;
    SkillFunc = nullptr;
    MomentFunc = nullptr;
    AfterSkillFunc = nullptr;
    EffectFunc = nullptr;
    PlayVoFunc = nullptr;
    sumRiseRate = 0.0f;
}

}  // namespace Brevant::Scenes::Puzzle
