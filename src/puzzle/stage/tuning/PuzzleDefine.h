#pragma once

#include <array>
#include <cstdint>

#include "storage/master/ItemMasters.h"

namespace Brevant::Scenes::Puzzle {

// The stage's compile-time defaults. Game code reads a value that PuzzleOptions also holds through the
// options, so that the developer panel and the few rules that change them reach every reader.
class PuzzleDefine {
public:
    enum class EPuzzleItem : int32_t {
        eInvalid = 0,
        eTimePlus = 1,
        eScoreUp = 2,
        eBombUp = 3,
        eDecreaseType = 4,
        eBigMacaronUp = 5,
        eMax = 6
    };
    enum class CalcMode : int32_t { Diff = 0, Sum = 1 };

    static constexpr float GameTimeLength = 60.0f;
    static constexpr float EnableComboTimeMin = 2.0f;
    static constexpr float EnableComboTimeMax = 4.0f;
    static constexpr float FeverMeterSubTime = 2.0f;
    static constexpr float FeverTimeLength = 10.0f;
    static constexpr int32_t FeverMeterLimit = 125;
    static constexpr float ForEndIntervalInFever = 1.75f;
    static constexpr float ForEndIntervalNotFever = 0.25f;
    static constexpr float ForEndIntervalWaitSupport = 1.0f;
    static constexpr float EncoreAddTimeValue = 10.0f;
    static constexpr float AfterSkillInterval = 0.25f;
    static constexpr float AfterLastSkillInterval = 4.0f;
    static constexpr int32_t TutorialSkillGuageLimit = 10;
    static constexpr int32_t TutorialFeverGuageLimit = 50;
    static constexpr float WaitForSkipDirection = 1.0f;
    static constexpr float WaitForNonSkipDirection = 2.5f;
    static constexpr int32_t TutorialMemberIdSorvi = 20001201;
    static constexpr int32_t TutorialMemberIdIvolet = 20001202;
    static constexpr int32_t TutorialMemberIdOppeline = 20001203;
    static constexpr int32_t TutorialMemberIdNerow = 20001204;
    static constexpr int32_t TutorialMemberIdCadwin = 20001205;
    static constexpr int32_t TutorialMemberIdVelisse = 20001206;
    static constexpr int32_t TutorialMemberIdTiberra = 20001207;
    static constexpr int32_t TutorialMemberIdBrindel = 20001208;
    static constexpr int32_t TutorialMemberIdEssany = 20001209;
    // The nine members of the beginner tutorial, whose voices its play holds.
    static constexpr std::array<int32_t, 9> TutorialMemberIds{
        TutorialMemberIdSorvi,   TutorialMemberIdIvolet,  TutorialMemberIdOppeline,
        TutorialMemberIdNerow,   TutorialMemberIdCadwin,  TutorialMemberIdVelisse,
        TutorialMemberIdTiberra, TutorialMemberIdBrindel, TutorialMemberIdEssany};
    // The sound player lets a new puzzle voice cut the playing one only when its priority is higher.
    static constexpr int32_t VoPriorityGameCrossVoice = 100;
    static constexpr int32_t VoPriorityGameStart = 90;
    static constexpr int32_t VoPriorityGameEnd = 80;
    static constexpr int32_t VoPriorityMissionClear = 70;
    static constexpr int32_t VoPriorityShowTime = 60;
    static constexpr int32_t VoPriorityChain = 50;
    static constexpr float TapIntervalNormal = 0.2f;
    static constexpr float TapIntervalShowtime = 0.02f;
    static constexpr float TapIntervalCausing = 0.6f;
    static constexpr float HighScoreBlockRate = 3.0f;

    // The kind of an effect row: its id when that names a boost item, else eInvalid.
    static constexpr EPuzzleItem EffectKindOf(const Data::TypeMap::MasterData::ItemEffectMst& effect) {
        const int32_t id = effect.ItemEffectMstId;
        return id >= 1 && id < static_cast<int32_t>(EPuzzleItem::eMax) ? static_cast<EPuzzleItem>(id)
                                                                       : EPuzzleItem::eInvalid;
    }

    // The score-up item's bonus is a fixed tenth: the option PuzzleItemScoreUpRate only feeds the item's
    // description. Integer arithmetic, product first, so that small scores give no bonus.
    static uint64_t CalcScore(uint64_t pureScore, bool useScorePlus, CalcMode mode);
};

}  // namespace Brevant::Scenes::Puzzle
