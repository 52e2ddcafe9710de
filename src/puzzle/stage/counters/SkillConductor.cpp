/*
 * Fills the skill gauge up to a maximum, reports each change, and empties it through ResetCounter,
 * which also makes the gauge harder to fill once enough skills have been used. The limit and
 * growth rate come from the configuration, with defaults when it has no value. Four switches are
 * kept in the session and shared by all instances; Init resets the chain and loop effect switches
 * and leaves the gauge gate and the button switch alone.
 */
#include "puzzle/stage/counters/SkillConductor.h"

#include <limits>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct SkillConductorShared {
    bool isEnableAddGuage = false;
    bool isSkillBtnUseEnable = false;
    bool isLoopEffectEnter = false;
    bool chainDivide = false;
};

SkillConductorShared& skillShared() {
    return Engine::Session::Current().Get<SkillConductorShared>();
}

// The extension marker keeps pedantic builds from warning about the 128-bit type, which is not
// standard C++.
__extension__ using WideInt = __int128;

// The grown maximum stops at the largest 64-bit value instead of wrapping.
int64_t grownMaximum(int64_t maximum, int32_t ratePerMille) {
    constexpr auto largest = std::numeric_limits<int64_t>::max();
    // The product of a 64-bit maximum and the rate can exceed 64 bits, so it is formed in 128. The
    // fraction is dropped: 1005 at a rate of 100 grows by 100 to 1105.
    const WideInt growth = static_cast<WideInt>(maximum) * ratePerMille / 1000;
    const WideInt sum = static_cast<WideInt>(maximum) + growth;
    return sum >= largest ? largest : static_cast<int64_t>(sum);
}

}  // namespace

void SkillConductor::Init(UpdateCounterFunc updateSkillCounterFunc, int32_t enableBootCount) {
    // The limit, the rate, the callback and the maximum all have to be in place before
    // ResetCounter at the end, which reads them and sends the first report.
    invokeLimit_ = StageServices::ConfigInt("skill_invocating_limit").value_or(DefaultInvokeLimit);
    limitedRate_ = StageServices::ConfigInt("skill_point_correction_rate").value_or(DefaultLimitedRate);
    updateSkillCounterFunc_ = std::move(updateSkillCounterFunc);
    // Formed in 32 bits, as the need count's product always was, then widened.
    enableBootCount_ = static_cast<int32_t>(static_cast<uint32_t>(enableBootCount) * GuageExpand);
    skillType_ = SkillDefine::ESkillType::eDelete;
    totalSkillCount_ = 0;
    SetChainDivide(false);
    SetIsLoopEffectEnter(false);
    ResetCounter();
}

void SkillConductor::Dispose() {
    updateSkillCounterFunc_ = nullptr;
    OnUpdateMaxValue = nullptr;
}

// The option makes the skill usable whatever the gauge holds.
bool SkillConductor::IsSkillEnable() const {
    return PuzzleOptions::SkillAllwaysEnable || skillCounter_ >= enableBootCount_;
}

void SkillConductor::report() const {
    Extensions::ActionExtension::SafeCall(updateSkillCounterFunc_, static_cast<float>(skillCounter_),
                                          enableBootCount_);
}

void SkillConductor::ResetCounter() {
    // The use about to be filled for is counted in, so with a limit of 10 growth starts once nine
    // uses are on record. With a limit of 1 or less, the call from Init already grows the maximum.
    if (totalSkillCount_ + 1 >= invokeLimit_) {
        // Growth builds on the maximum already grown: at a rate of 100, 1000 becomes 1100 and then
        // 1210 at the next reset.
        enableBootCount_ = grownMaximum(enableBootCount_, limitedRate_);
        // The new maximum is announced before the emptied gauge is reported, so a listener has the
        // right scale first.
        Extensions::ActionExtension::SafeCall(OnUpdateMaxValue, enableBootCount_);
    }
    skillCounter_ = 0;
    report();
}

void SkillConductor::AddSkillCounter(int32_t value, AddMethodOption option) {
    // A full gauge ignores further additions, which also keeps the sound below from playing again
    // until the gauge has been reset.
    if (!IsEnableAddGuage() || skillCounter_ >= enableBootCount_) {
        return;
    }
    const bool withRate = (static_cast<int32_t>(option) & 1) != 0;
    skillCounter_ +=
        withRate ? static_cast<int32_t>(static_cast<float>(value) * AppData::SkillRiseRate()) : value;
    if (skillCounter_ >= enableBootCount_) {
        // Anything above the maximum is dropped, so the reported count never exceeds it here.
        skillCounter_ = enableBootCount_;
        StageServices::PlayPreset(Define::SoundDefine::MainPuzzle::SeSkillFull);
    }
    report();
}

bool SkillConductor::IsEnableAddGuage() {
    return skillShared().isEnableAddGuage;
}
void SkillConductor::SetIsEnableAddGuage(bool open) {
    skillShared().isEnableAddGuage = open;
}
bool SkillConductor::IsSkillBtnUseEnable() {
    return skillShared().isSkillBtnUseEnable;
}
void SkillConductor::SetIsSkillBtnUseEnable(bool enable) {
    skillShared().isSkillBtnUseEnable = enable;
}
bool SkillConductor::IsLoopEffectEnter() {
    return skillShared().isLoopEffectEnter;
}
void SkillConductor::SetIsLoopEffectEnter(bool entered) {
    skillShared().isLoopEffectEnter = entered;
}
bool SkillConductor::ChainDivide() {
    return skillShared().chainDivide;
}
void SkillConductor::SetChainDivide(bool divide) {
    skillShared().chainDivide = divide;
}

}  // namespace Brevant::Scenes::Puzzle
