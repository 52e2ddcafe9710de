/*
 * Counts the combo and its maximum, times the window in which it can continue, and pays out combo
 * bonuses. Counted combos go through AddCombCount, which also feeds each active bonus;
 * AddBonusCombo later turns what a bonus has gathered into extra combo. Counting does not touch
 * the timer, so the caller restarts it with ResetComboTimer after the count has changed. The gate
 * and the bonus table live in the session and are shared by all instances.
 */
#include "puzzle/stage/counters/ComboConductor.h"

#include <map>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct ComboConductorShared {
    // Closed until SetIsEnableAddCounter opens it; Init and Dispose leave it as it is.
    bool isEnableAddCounter = false;
    // Empty outside Init and Dispose, which is how the static methods know that no play is
    // running.
    std::optional<std::map<int32_t, ComboConductor::RiseValue>> riseValues;
};

ComboConductorShared& comboShared() {
    return Engine::Session::Current().Get<ComboConductorShared>();
}

// The window in time units before the support rate is applied. It loses 0.2 for each full ten
// combos from 10 to 99, so a combo of 37 gives the maximum less 0.6; from 100 on the minimum
// applies.
float baseComboWindow(int32_t combo) {
    constexpr float shrinkPerTen = -0.2f;
    if (combo <= 9) {
        return PuzzleDefine::EnableComboTimeMax;
    }
    if (combo >= 100) {
        return PuzzleDefine::EnableComboTimeMin;
    }
    return PuzzleDefine::EnableComboTimeMax + static_cast<float>(combo / 10) * shrinkPerTen;
}

// The bonus arithmetic wraps as 32-bit integers do instead of overflowing.
int32_t wrappingProduct(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace

void ComboConductor::Init(UpdateCounterFunc updateComboCounterFunc, MissionFunc missionFunc) {
    combo_ = 0;
    maxCombo_ = 0;
    updateComboCounterFunc_ = std::move(updateComboCounterFunc);
    missionExecFunc_ = std::move(missionFunc);
    comboTimer_.emplace(PuzzleDefine::EnableComboTimeMax);
    // Replaces any table left from an earlier play, so old bonuses cannot carry over.
    comboShared().riseValues.emplace();
    Extensions::ActionExtension::SafeCall(updateComboCounterFunc_, combo_);
}

void ComboConductor::Dispose() {
    updateComboCounterFunc_ = nullptr;
    missionExecFunc_ = nullptr;
    comboShared().riseValues.reset();
}

float ComboConductor::TimerPast() const {
    return comboTimer_ ? comboTimer_->Past() : 0.0f;
}
float ComboConductor::TimerPastRate() const {
    return comboTimer_ ? comboTimer_->PastRate() : 0.0f;
}
float ComboConductor::TimerMax() const {
    return comboTimer_ ? comboTimer_->Max() : 0.0f;
}
bool ComboConductor::IsTimerEnd() const {
    return comboTimer_ && comboTimer_->End();
}
bool ComboConductor::UpdateTimer(float deltaTime) {
    return comboTimer_ && comboTimer_->Update(deltaTime);
}

void ComboConductor::ResetComboTimer() {
    if (comboTimer_) {
        // The window depends on the combo at this moment, so a restart made before the count is
        // raised would use the previous step.
        comboTimer_->Set(baseComboWindow(combo_) * AppData::ComboTimeRiseRate(), false);
    }
}

// Shared by counted and bonus combos, so both can set a new maximum and both reach the counter
// callback.
void ComboConductor::raise(int32_t value) {
    combo_ += value;
    if (combo_ > maxCombo_) {
        maxCombo_ = combo_;
    }
    Extensions::ActionExtension::SafeCall(updateComboCounterFunc_, combo_);
}

void ComboConductor::AddCombCount(int32_t value) {
    if (!IsEnableAddCounter()) {
        return;
    }
    raise(value);
    if (auto& table = comboShared().riseValues) {
        for (auto& [index, bonus] : *table) {
            // A retired bonus stays in the table with a rate of 0 and must not go on gathering.
            if (bonus.rate > 0) {
                bonus.comboCount += value;
            }
        }
    }
}

// The maximum and the combos gathered by bonuses survive a broken combo.
void ComboConductor::ResetComboCount() {
    combo_ = 0;
    Extensions::ActionExtension::SafeCall(updateComboCounterFunc_, combo_);
}

void ComboConductor::AddBonusCombo(int32_t index) {
    const std::optional<RiseValue> bonus = GetRiseValue(index);
    if (!bonus || bonus->rate < 1) {
        return;
    }
    // The rate includes the combos already counted, so these are subtracted: 40 combos at 1200
    // give 48, and 8 are added. Calling raise directly passes the gate and keeps the payout from
    // feeding other bonuses.
    raise(wrappingProduct(bonus->comboCount, bonus->rate) / 1000 - bonus->comboCount);
    Extensions::ActionExtension::SafeCall(
        missionExecFunc_,
        MissionMng::stMissionEventParam(MissionBase::EActionType::Combo, static_cast<uint64_t>(combo_)));
    // Runs after the raise, so the skills are checked against the combo with the bonus included.
    SupportSkillManager::Instance().UpdateBootConditions(SupportSkillDefine::EBootTiming::eTargetCombo,
                                                         combo_);
    DiscardRiseValue(index);
}

bool ComboConductor::IsEnableAddCounter() {
    return comboShared().isEnableAddCounter;
}
void ComboConductor::SetIsEnableAddCounter(bool open) {
    comboShared().isEnableAddCounter = open;
}

// Registering a position again replaces its rate and starts its count from 0.
void ComboConductor::RegisterRiseValue(int32_t index, int32_t value) {
    if (auto& table = comboShared().riseValues) {
        (*table)[index] = RiseValue{value, 0};
    }
}

void ComboConductor::DiscardRiseValue(int32_t index) {
    auto& table = comboShared().riseValues;
    if (!table) {
        return;
    }
    if (const auto found = table->find(index); found != table->end()) {
        // The entry is blanked, not erased, so GetRiseValue afterwards returns a bonus with rate 0
        // instead of none.
        found->second = RiseValue{};
    }
}

std::optional<ComboConductor::RiseValue> ComboConductor::GetRiseValue(int32_t index) {
    const auto& table = comboShared().riseValues;
    if (!table) {
        return std::nullopt;
    }
    const auto found = table->find(index);
    return found == table->end() ? std::nullopt : std::optional<RiseValue>(found->second);
}

}  // namespace Brevant::Scenes::Puzzle
