#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/missions/MissionBase.h"

namespace Brevant::Scenes::Puzzle {

// One mission tracked during a play: its goal, where it started and where it stands now.
class MissionItemBase {
public:
    using EActionType = MissionBase::EActionType;
    enum class ClearLevel : int32_t { None = 0, First = 1, Second = 2, Third = 3 };
    class Tower;

    static constexpr uint32_t NoKey = std::numeric_limits<uint32_t>::max();

    uint64_t InitialValue = 0;
    // For ChainCount, the shortest chain that counts.
    uint64_t LowerLimit = 0;
    // Not cleared when the play began, so a clear now is the first one.
    bool IsFirstClear = false;

    MissionItemBase(uint32_t key, EActionType type, std::string title, uint64_t target, uint64_t current,
                    uint64_t lowerLimit);
    virtual ~MissionItemBase() = default;

    // A target of 0 counts as cleared from the start.
    virtual bool IsClear() const;
    virtual ClearLevel CurrentLevel() const;
    virtual std::vector<uint64_t> ClearBorders() const;
    virtual bool IsSatisfyLimitation() const { return true; }
    virtual void AddProgress(uint64_t value);
    virtual bool IsEncore(bool useScoreItem, uint64_t costumeBonus) const;

    uint32_t Key() const { return _key; }
    EActionType Type() const { return _type; }
    uint64_t ProgressMax() const { return _targetProgress; }
    uint64_t CurrentProgress() const { return _currentProgress; }
    const std::string& MissionTitle() const { return _missionTitle; }

    bool IsBombMission() const;
    bool IsCharaMission() const;
    bool IsMacaronMission() const;

    // Whether the gain so far, scaled by the costume bonus (and the score item for a Score goal), puts
    // the play within 70 % of the target without reaching it.
    static bool IsMissionEncore(EActionType type, uint64_t initial, uint64_t current, uint64_t target,
                                bool useScoreItem, uint64_t costumeBonus, bool alreadyCleared);
    // Whether the tracked stage mission counts bombs of this kind only.
    static bool IsIncludeBomb(BlockItem::E_BombType bombType);

protected:
    uint32_t _key = NoKey;
    EActionType _type = EActionType::None;
    uint64_t _targetProgress = 0;
    uint64_t _currentProgress = 0;
    std::string _missionTitle;
};

}  // namespace Brevant::Scenes::Puzzle
