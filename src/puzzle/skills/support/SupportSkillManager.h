#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "puzzle/skills/support/SupportSkillDefine.h"
#include "puzzle/skills/support/SupportSkillItem.h"
#include "puzzle/stage/timers/Timer.h"

namespace Brevant::App::ClientData {
class Helper;
class Unit;
}  // namespace Brevant::App::ClientData

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;

// The runner of the team's and the lent member's support skills in one play: one item per member,
// booted by the play's events, queued by priority, updated every frame, their HUD icons kept in
// consecutive slots. The scene sets the icon, cut-in and voice hooks and the model the board, the
// payouts and the scoring, then calls Init; Dispose ends what still runs and drops the instance.
class SupportSkillManager : public std::enable_shared_from_this<SupportSkillManager> {
public:
    using EBootTiming = SupportSkillDefine::EBootTiming;
    using EBootType = SupportSkillDefine::EBootType;
    using EAnimState = SupportSkillDefine::EAnimState;
    using BootGroup = App::ClientData::SupportSkill::BootGroup;
    using Item = std::shared_ptr<SupportSkillItem>;

    // Member positions, which are also the HUD icons' indices.
    static constexpr int32_t PosSupport1 = 0;
    static constexpr int32_t PosLeader = 1;
    static constexpr int32_t PosSupport2 = 2;
    static constexpr int32_t PosHelper = 3;
    // The highest display slot the packing scans.
    static constexpr int32_t SupportSkillBootMax = 4;

    static SupportSkillManager& Instance();

    BlockManagerWithTap* target = nullptr;
    SupportSkillItem::Effect EffectFunc;
    std::function<void()> AddBonusCoins;
    std::function<void(int32_t posIdx)> AddBonusCombo;
    SupportSkillItem::IconDisp IconDispFunc;
    std::function<void(int32_t posIdx, int32_t dispPosIdx)> IconPackFunc;
    std::function<void()> ScoreCalcFunc;
    SupportSkillItem::PlayVo PlayVoFunc;
    // Board routines now running.
    int32_t highlightedBootingSkillCount = 0;
    // The one wait every board routine steps, each once a frame.
    Timer waitTimer{0.0f};

    // True while the last bonus runs: items then run although the play's clocks stand.
    static bool IsLastBonusEnter();
    static void SetIsLastBonusEnter(bool value);

    // The leader at position 1, the supports at 0 and 2, the lent member (when there is one) at 3.
    void Init(const App::ClientData::Unit& team, const App::ClientData::Helper* helper);
    using Motion = App::ClientData::SupportSkill::SupportMotion;
    // One member's skill at the position, of the kind with its motion record (a `Motion::ChangeType`
    // for the conversion kind); a kind outside 1 to 15 registers nothing.
    void RegisterSupportSkill(int32_t posIdx, int32_t memberId, SupportSkillDefine::EffectType type,
                              const Motion& motion);

    // A play event, for both boot groups.
    void UpdateBootConditions(EBootTiming timing, int64_t value);
    void UpdateBootConditions(EBootTiming timing, BootGroup group, int64_t value);
    // Once a frame: `enable` while the play's clock and the support update run and the play goes on.
    void UpdateSkill(float deltaTime, bool enable);
    void ForceEndExecutingSkill(EBootTiming timing);
    void ForceEndExecutingSkill(EBootType bootType, std::initializer_list<EBootTiming> spared);
    void MomentSkillEffect(EBootTiming timing);
    bool IsPassiveSkillExecution() const;
    bool IsContinuouslySkillExecution() const;
    bool IsExecuteAtCenterSkill() const;
    void Dispose();

    const std::vector<Item>& SkillItems() const { return skillItems; }
    const std::vector<Item>& ExecuteItems() const { return executeItems; }

private:
    Item newItem(int32_t posIdx, int32_t memberId, SupportSkillDefine::EffectType type,
                 const Motion& motion) const;
    void registerTimedSkill(const Item& item, const Motion& motion);
    void registerBoardSkill(const Item& item, const Motion& motion);
    void setTimedHandlers(SupportSkillItem& item);
    void setBoardHandlers(SupportSkillItem& item, const Motion& motion);

    bool matches(const SupportSkillItem& item, EBootTiming timing, BootGroup group) const;
    bool passesNorma(SupportSkillItem& item, EBootTiming timing, int64_t value) const;
    static bool isSkillBootable(const SupportSkillItem& item);
    void registerSkillIfSame(const Item& item);
    void skillExecute();
    void packDisplaySlots();
    void removeFromQueue(const SupportSkillItem& item);
    bool queueHolds(const std::function<bool(const SupportSkillItem&)>& test) const;

    std::vector<Item> skillItems;
    std::vector<Item> executeItems;
};

}  // namespace Brevant::Scenes::Puzzle
