#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/records/EnumNames.h"

namespace Brevant::Define {

// The names of the sound banks and cues: the sound player loads what these say.
class SoundDefine {
public:
    static constexpr std::string_view MainHomeName = "main/MainHome.acb";
    static constexpr std::string_view MainPresetName = "MainPreset.acb";
    static constexpr std::string_view MainPuzzleName = "main/MainPuzzle.acb";
    static constexpr std::string_view MainTopName = "MainTop.acb";
    static constexpr int32_t FrameRate = 30;
    static constexpr float OneFrameLimitTime = 1.0f / 60.0f;
    static constexpr float DownloadTimeout = 10.0f;
    static constexpr std::string_view AcfName = "Brevant";
    static constexpr std::string_view AcfFileName = "Brevant.acf";
    static constexpr std::string_view AcfHashName = "Brevant_hash.dat";
    static constexpr std::string_view AcbHashListName = "v0";
    static constexpr char HashDelimiter = ',';
    // The default music, effect and voice volume settings, and the divisor that turns one into 0 to 1.
    static constexpr int32_t VolumeStage = 10;
    static constexpr std::string_view SkillSeFormat = "SeSkillEffect{0:00}";
    static constexpr std::string_view SkillVoFormat = "CvSkillEffect{0:00}";
    static constexpr std::string_view SpSkillSeFormat = "SeSpSkillEffect{0:00}";
    static constexpr std::string_view SpSkillVoFormat = "CvSpSkillEffect{0:00}";
    // Member levels that open voice cues on the member panel.
    static constexpr int32_t VoiceOpenLevelCombo = 5;
    static constexpr int32_t VoiceOpenLevelScore = 15;
    static constexpr int32_t VoiceOpenLevelGold = 10;
    static constexpr int32_t VoiceOpenLevelSpecial = 50;

    enum class Category : int32_t { BGM = 0, SE = 1, CV = 2, Length = 3 };
    enum class PuzzleBGMType : int32_t { BgmPuzzleNormal = 0, BgmPuzzleShowtime = 1, BgmPuzzleLoop = 2 };
    enum class SoundType : int32_t { Member = 0, Puzzle = 1, SPSkill = 2, CrossVoice = 3 };
    enum class SkillSoundType : int32_t { SkillSE = 0, SkillCV = 1, SPSkillSE = 2, SPSkillCV = 3 };
    // Cues of the home bank.
    enum class MainHome : int32_t { BgmHome = 7, BgmResult = 34 };
    // Cues of the preset bank, in declaration order.
    enum class MainPreset : int32_t {
        SeSelect = 1,
        SeCancel = 2,
        SeOpen = 3,
        SeClose = 4,
        SeStageProgressJump = 5,
        SeStageProgressLand = 6,
        SeScoreCountUp = 7,
        SeHighScore = 8,
        SeGetRankPoint = 9,
        SeRankUp = 10,
        SeGaugeUp = 11,
        SeMacaronFill = 32,
        SeMissionClear = 12,
        SeGetReward = 13,
        SeLevelUp = 14,
        SeLevelUnlock = 15,
        SeSkillUp = 16,
        SeTeamSetStart = 17,
        SeTeamSetEnd = 18,
        SeSceneChangeClose = 19,
        SeSceneChangeOpen = 20,
        SeGachaBase = 21,
        SeGachaHalo = 22,
        SeGachaMemberA = 23,
        SeGachaMemberB = 24,
        SeGachaMemberC = 25,
        SeGachaMemberD = 26,
        SeGachaMemberE = 27,
        SeGachaMemberE2 = 28,
        SeGachaMemberF = 29,
        SeGachaStart = 30,
        SeScroll = 31,
        SeCardGachaOpen = 33,
        SeCardGachaOut01 = 34,
        SeCardGachaOut11 = 35,
        SeCardGachaPan11 = 39,
        SeCardGachaSpecialCutIn = 38,
        SeCardGachaRareFadeIn = 36,
        SeCardGachaRareFadeOut = 37,
        SeCardEvolution = 40,
        SeCardReinforce = 41,
        SeCardLevelUp = 43,
        SePasteliaGacha = 44,
        SeFukubikiGachaA = 45,
        SeFukubikiGachaB = 46,
        SeFukubikiGachaC = 47,
        SeFukubikiGachaD = 48,
    };
    // Cues of the puzzle bank, 0 to 28.
    enum class MainPuzzle : int32_t {
        SeComaClear01,
        SeComaClear02,
        SeComaClear03,
        SeComaClear04,
        SeComaClear05,
        SeComaClear06,
        SeComaClear07,
        SeComaClearShowtime,
        SeComaGold,
        SeComaGauge,
        SeBomb,
        SeSkillFull,
        SeSkillActivate,
        SeShuffle,
        SeShowtime,
        SeGameStart,
        SeGameStartComaA,
        SeGameStartComaB,
        SeGameStartComaC,
        SeGameStartComaD,
        SeGameEnd,
        SeCountDown,
        SeLastBonus,
        SeLastBonusSkill,
        SeComaChange,
        SeMacaronAppear,
        SeMacaronDamage,
        SeMacaronGet,
        SeComaClearSif00,
    };
    // Cues of the title bank; the number after CvTitle_ is the id of the character who calls the title.
    enum class MainTop : int32_t {
        CvTitle = 0,
        CvTitle_401 = 69,
        CvTitle_402 = 70,
        SeTitleComa = 32,
        SeTitleLogo = 33,
        CvTitle_201 = 34,
        CvTitle_207 = 36,
        CvTitle_109 = 38,
        CvTitle_204 = 40,
        CvTitle_106 = 42,
        CvTitle_101 = 44,
        CvTitle_208 = 46,
        CvTitle_102 = 48,
        CvTitle_104 = 50,
        CvTitle_209 = 52,
        CvTitle_107 = 54,
        CvTitle_108 = 56,
        CvTitle_203 = 58,
        CvTitle_105 = 60,
        CvTitle_205 = 62,
        CvTitle_103 = 64,
        CvTitle_206 = 66,
        CvTitle_202 = 68,
    };
    // Voice cues of a member bank, 0 to 30, then Length.
    enum class VoiceCuePreset : int32_t {
        CvGameStart,
        CvGameEnd,
        CvShowtime,
        CvChainA,
        CvChainB,
        CvChainC,
        CvChainD,
        CvChainE,
        CvSkillEffect00,
        CvAbilityActivate,
        CvMissionClear,
        CvComboA,
        CvComboB,
        CvComboC,
        CvComboD,
        CvComboE,
        CvComboLoop,
        CvGoldA,
        CvGoldB,
        CvGoldC,
        CvGoldD,
        CvGoldLoop,
        CvScoreA,
        CvScoreB,
        CvScoreC,
        CvScoreD,
        CvScoreE,
        CvScoreLoopA,
        CvScoreF,
        CvScoreLoopB,
        CvSpecialA,
        Length,
    };

    // An interactive sound parameter of the sound middleware.
    struct SoundParam {
        std::string selector;
        std::string label;
        int32_t blockIndex = 0;
    };

    // The streaming-assets folder followed by "/Viz/": the sound data shipped with the app.
    static std::string LocalVizDir();
    // The bank file of a member, puzzle or special-skill id, zero-padded to 8 digits; empty text for
    // other types.
    static std::string ToAcbName(SoundType type, int32_t id);
    // The bank file of an id given as text; CrossVoice banks are named by text only.
    static std::string ToAcbName(SoundType type, std::string_view id);
    // The cue-name pattern of a skill sound; the caller fills {0} with the two-digit effect number.
    static std::string ToSkillSoundName(SkillSoundType type);
    static std::string ToVoiceCueName(VoiceCuePreset cue);
    // The catalog text of the cue's display name; "---" for a value without one.
    static std::string GetCunNameString(VoiceCuePreset cue);
};

}  // namespace Brevant::Define

SOLVANE_ENUM_NAMES(Brevant::Define::SoundDefine::MainHome, BgmHome, BgmResult);
SOLVANE_ENUM_NAMES(Brevant::Define::SoundDefine::MainPreset, SeSelect, SeCancel, SeOpen, SeClose,
                   SeStageProgressJump, SeStageProgressLand, SeScoreCountUp, SeHighScore, SeGetRankPoint,
                   SeRankUp, SeGaugeUp, SeMacaronFill, SeMissionClear, SeGetReward, SeLevelUp, SeLevelUnlock,
                   SeSkillUp, SeTeamSetStart, SeTeamSetEnd, SeSceneChangeClose, SeSceneChangeOpen,
                   SeGachaBase, SeGachaHalo, SeGachaMemberA, SeGachaMemberB, SeGachaMemberC, SeGachaMemberD,
                   SeGachaMemberE, SeGachaMemberE2, SeGachaMemberF, SeGachaStart, SeScroll, SeCardGachaOpen,
                   SeCardGachaOut01, SeCardGachaOut11, SeCardGachaPan11, SeCardGachaSpecialCutIn,
                   SeCardGachaRareFadeIn, SeCardGachaRareFadeOut, SeCardEvolution, SeCardReinforce,
                   SeCardLevelUp, SePasteliaGacha, SeFukubikiGachaA, SeFukubikiGachaB, SeFukubikiGachaC,
                   SeFukubikiGachaD);
SOLVANE_ENUM_NAMES(Brevant::Define::SoundDefine::MainPuzzle, SeComaClear01, SeComaClear02, SeComaClear03,
                   SeComaClear04, SeComaClear05, SeComaClear06, SeComaClear07, SeComaClearShowtime,
                   SeComaGold, SeComaGauge, SeBomb, SeSkillFull, SeSkillActivate, SeShuffle, SeShowtime,
                   SeGameStart, SeGameStartComaA, SeGameStartComaB, SeGameStartComaC, SeGameStartComaD,
                   SeGameEnd, SeCountDown, SeLastBonus, SeLastBonusSkill, SeComaChange, SeMacaronAppear,
                   SeMacaronDamage, SeMacaronGet, SeComaClearSif00);
SOLVANE_ENUM_NAMES(Brevant::Define::SoundDefine::MainTop, CvTitle, CvTitle_401, CvTitle_402, SeTitleComa,
                   SeTitleLogo, CvTitle_201, CvTitle_207, CvTitle_109, CvTitle_204, CvTitle_106, CvTitle_101,
                   CvTitle_208, CvTitle_102, CvTitle_104, CvTitle_209, CvTitle_107, CvTitle_108, CvTitle_203,
                   CvTitle_105, CvTitle_205, CvTitle_103, CvTitle_206, CvTitle_202);
SOLVANE_ENUM_NAMES(Brevant::Define::SoundDefine::VoiceCuePreset, CvGameStart, CvGameEnd, CvShowtime, CvChainA,
                   CvChainB, CvChainC, CvChainD, CvChainE, CvSkillEffect00, CvAbilityActivate, CvMissionClear,
                   CvComboA, CvComboB, CvComboC, CvComboD, CvComboE, CvComboLoop, CvGoldA, CvGoldB, CvGoldC,
                   CvGoldD, CvGoldLoop, CvScoreA, CvScoreB, CvScoreC, CvScoreD, CvScoreE, CvScoreLoopA,
                   CvScoreF, CvScoreLoopB, CvSpecialA, Length);
