#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "puzzle/stage/ScoreResultGroup.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockMngBase.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/missions/MissionBase.h"

namespace Brevant::Scenes::Puzzle {

class ScenePuzzleModel;

// What an erase of the play is worth: the score of its chain at the combo's rate, its coins and combo,
// the showtime and skill gauges it fills, and the mission and card events it raises. It keeps no
// count of its own: every total is the play's.
class PlayScoring {
public:
    enum class E_ScoreCalcType : int32_t { eNormal = 0, eLastBonus = 1, eMax = 2 };
    using BombType = BlockItem::E_BombType;

    explicit PlayScoring(ScenePuzzleModel& play) : play_(play) {}
    PlayScoring(const PlayScoring&) = delete;
    PlayScoring& operator=(const PlayScoring&) = delete;

    void CalcScore(E_ScoreCalcType type, Engine::Vec3 position, const std::vector<BlockItem*>& blocks,
                   BombType bombType, float bombRate, int32_t goldRandomMin, int32_t goldRandomMax);
    void Combo(int32_t addCombo, bool isLastBonus);
    // The board's erase list scored as one chain, with the gauges it fills.
    void scoreDeleteList(bool atFirstPiece, float rate);
    void afterErase(const std::vector<BlockItem*>& blocks, int32_t count);
    void onCalcScoreFromOnSkillButton(int32_t goldRandomMin, int32_t goldRandomMax);
    void onCalcScoreDissapearAllTargetBlock();
    static std::vector<ScoreResultGroup> getScoreResultGroups(const std::vector<BlockItem*>& blocks);

    void AddFeverCounter(int32_t count);
    int32_t calcChainFeverBonus(int32_t delCount) const;
    void addSkillGuage(const std::vector<BlockItem*>& blocks);
    int32_t calcCenterChainSkillBonus(int32_t count) const;
    void addSkillCounter(int32_t value, SkillConductor::AddMethodOption option);
    void exBombEffect(BombType bombType);
    // The first row of the bomb table: what a coin, time or score bomb gives.
    BlockMngBase::stBombEffect bombEffect() const;

private:
    BlockMngBase::stChainScore chainRow(int32_t count) const;
    int32_t chainRowCount() const;
    bool isEraseTarget(int32_t personalId) const;
    void groupMissionEvent(MissionBase::EActionType type, const ScoreResultGroup& group) const;
    void showBombPopUp(const BlockItem& bomb) const;

    ScenePuzzleModel& play_;
};

}  // namespace Brevant::Scenes::Puzzle
