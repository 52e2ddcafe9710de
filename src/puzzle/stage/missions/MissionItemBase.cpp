/*
 * Keeps one mission's progress and judges it against the target. AddProgress combines each
 * reported value by the mission's type, as a count, a maximum or a sum, and IsClear and
 * CurrentLevel are worked out from the result on each call, so no clear state has to be kept in
 * step. Progress is not capped at the target.
 */
#include "puzzle/stage/missions/MissionItemBase.h"

#include <algorithm>

#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// Within this share of the target, a play that has not reached it is offered an encore.
constexpr uint64_t kMissionEncorePercent = 70;

}  // namespace

MissionItemBase::MissionItemBase(uint32_t key, EActionType type, std::string title, uint64_t target,
                                 uint64_t current, uint64_t lowerLimit)
    : InitialValue(current),
      LowerLimit(lowerLimit),
      _key(key),
      _type(type),
      _targetProgress(target),
      _currentProgress(current),
      _missionTitle(std::move(title)) {
    // Inside a constructor the virtual call stays in this class, so a derived IsClear has no say
    // here; it also needs both progress fields already set.
    IsFirstClear = !IsClear();
}

bool MissionItemBase::IsClear() const {
    return _currentProgress >= _targetProgress;
}

MissionItemBase::ClearLevel MissionItemBase::CurrentLevel() const {
    return IsClear() ? ClearLevel::Third : ClearLevel::None;
}

std::vector<uint64_t> MissionItemBase::ClearBorders() const {
    return {_targetProgress};
}

void MissionItemBase::AddProgress(uint64_t value) {
    switch (_type) {
        case EActionType::ChainCount:
            // Counts chains long enough, not their pieces.
            if (value >= LowerLimit) {
                ++_currentProgress;
            }
            break;
        case EActionType::Combo:
        case EActionType::Chain:
            // Keeps the best single value: 5 and then 3 leaves 5.
            _currentProgress = std::max(_currentProgress, value);
            break;
        default:
            _currentProgress += value;
            break;
    }
}

bool MissionItemBase::IsEncore(bool useScoreItem, uint64_t costumeBonus) const {
    return IsMissionEncore(_type, InitialValue, _currentProgress, _targetProgress, useScoreItem, costumeBonus,
                           IsClear());
}

bool MissionItemBase::IsBombMission() const {
    // Relies on the bomb kinds being consecutive in the enum, as IsCharaMission does for the erase
    // kinds.
    return _type >= EActionType::BombAll && _type <= EActionType::BombGold;
}

bool MissionItemBase::IsCharaMission() const {
    return _type >= EActionType::EraseAll && _type <= EActionType::EraseTarget;
}

bool MissionItemBase::IsMacaronMission() const {
    return _type == EActionType::Macaron;
}

bool MissionItemBase::IsMissionEncore(EActionType type, uint64_t initial, uint64_t current, uint64_t target,
                                      bool useScoreItem, uint64_t costumeBonus, bool alreadyCleared) {
    // Progress below the start counts as no gain instead of wrapping round as an unsigned value.
    const uint64_t played = current > initial ? current - initial : 0;
    uint64_t gain = played * costumeBonus / 100;
    if (type == EActionType::Score) {
        gain = PuzzleDefine::CalcScore(gain, useScoreItem, PuzzleDefine::CalcMode::Sum);
    }
    const uint64_t projected = initial + gain;
    // Outside Score, with target 1000, initial 200, current 700 and bonus 120, the gain of 500
    // becomes 600, and the projected 800 lies between 700 and 1000, so an encore is offered. A
    // bonus of 160 projects 1000 and gets none.
    const uint64_t threshold = target * kMissionEncorePercent / 100;
    return !alreadyCleared && threshold <= projected && projected < target;
}

bool MissionItemBase::IsIncludeBomb(BlockItem::E_BombType bombType) {
    const auto mission = MissionMng::Instance().GetCurrentMusicMission();
    if (!mission) {
        return false;
    }
    switch (mission->Type()) {
        case EActionType::BombTime:
            return bombType == BlockItem::E_BombType::eTime;
        case EActionType::BombScore:
            return bombType == BlockItem::E_BombType::eScore;
        case EActionType::BombGold:
            return bombType == BlockItem::E_BombType::eCoin;
        // BombAll falls here as well, so IsBombMission can hold where this returns false.
        default:
            return false;
    }
}

}  // namespace Brevant::Scenes::Puzzle
