#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Brevant::Define {

// The cue lists of the sound banks, each written once: name and value. The enumerations below and the
// cue-name lookups are both made from these lists.
#define BREVANT_MAIN_HOME_CUES(X) X(BgmHome, 7) X(BgmResult, 34)

#define BREVANT_MAIN_PRESET_CUES(X)                                                                          \
    X(SeSelect, 1)                                                                                           \
    X(SeCancel, 2) X(SeOpen, 3) X(SeClose, 4) X(SeStageProgressJump, 5) X(SeStageProgressLand, 6)            \
        X(SeScoreCountUp, 7) X(SeHighScore, 8) X(SeGetRankPoint, 9) X(SeRankUp, 10) X(SeGaugeUp, 11)         \
            X(SeMacaronFill, 32) X(SeMissionClear, 12) X(SeGetReward, 13) X(SeLevelUp, 14)                   \
                X(SeLevelUnlock, 15) X(SeSkillUp, 16) X(SeTeamSetStart, 17) X(SeTeamSetEnd, 18)              \
                    X(SeSceneChangeClose, 19) X(SeSceneChangeOpen, 20) X(SeGachaBase, 21) X(SeGachaHalo, 22) \
                        X(SeGachaMemberA, 23) X(SeGachaMemberB, 24) X(SeGachaMemberC, 25)                    \
                            X(SeGachaMemberD, 26) X(SeGachaMemberE, 27) X(SeGachaMemberE2, 28)               \
                                X(SeGachaMemberF, 29) X(SeGachaStart, 30) X(SeScroll, 31)                    \
                                    X(SeCardGachaOpen, 33) X(SeCardGachaOut01, 34) X(SeCardGachaOut11, 35)   \
                                        X(SeCardGachaPan11, 39) X(SeCardGachaSpecialCutIn, 38)               \
                                            X(SeCardGachaRareFadeIn, 36) X(SeCardGachaRareFadeOut, 37)       \
                                                X(SeCardEvolution, 40) X(SeCardReinforce, 41)                \
                                                    X(SeCardLevelUp, 43) X(SePasteliaGacha, 44)              \
                                                        X(SeFukubikiGachaA, 45) X(SeFukubikiGachaB, 46)      \
                                                            X(SeFukubikiGachaC, 47) X(SeFukubikiGachaD, 48)

#define BREVANT_MAIN_PUZZLE_CUES(X)                                                                         \
    X(SeComaClear01, 0)                                                                                     \
    X(SeComaClear02, 1) X(SeComaClear03, 2) X(SeComaClear04, 3) X(SeComaClear05, 4) X(SeComaClear06, 5)     \
        X(SeComaClear07, 6) X(SeComaClearShowtime, 7) X(SeComaGold, 8) X(SeComaGauge, 9) X(SeBomb, 10)      \
            X(SeSkillFull, 11) X(SeSkillActivate, 12) X(SeShuffle, 13) X(SeShowtime, 14) X(SeGameStart, 15) \
                X(SeGameStartComaA, 16) X(SeGameStartComaB, 17) X(SeGameStartComaC, 18)                     \
                    X(SeGameStartComaD, 19) X(SeGameEnd, 20) X(SeCountDown, 21) X(SeLastBonus, 22)          \
                        X(SeLastBonusSkill, 23) X(SeComaChange, 24) X(SeMacaronAppear, 25)                  \
                            X(SeMacaronDamage, 26) X(SeMacaronGet, 27) X(SeComaClearSif00, 28)

// The number after CvTitle_ is the character id of the member who calls the title.
#define BREVANT_MAIN_TOP_CUES(X)                                                                           \
    X(CvTitle, 0)                                                                                          \
    X(CvTitle_401, 69) X(CvTitle_402, 70) X(SeTitleComa, 32) X(SeTitleLogo, 33) X(CvTitle_201, 34)         \
        X(CvTitle_207, 36) X(CvTitle_109, 38) X(CvTitle_204, 40) X(CvTitle_106, 42) X(CvTitle_101, 44)     \
            X(CvTitle_208, 46) X(CvTitle_102, 48) X(CvTitle_104, 50) X(CvTitle_209, 52) X(CvTitle_107, 54) \
                X(CvTitle_108, 56) X(CvTitle_203, 58) X(CvTitle_105, 60) X(CvTitle_205, 62)                \
                    X(CvTitle_103, 64) X(CvTitle_206, 66) X(CvTitle_202, 68)

// Voice cues of a member bank, values 0 to 30 in this order, with the catalog key of each display name.
#define BREVANT_VOICE_CUES(X)                                                                             \
    X(CvGameStart, "MemberInfo_0001")                                                                     \
    X(CvGameEnd, "MemberInfo_0002") X(CvShowtime, "MemberInfo_0015") X(CvChainA, "MemberInfo_0003")       \
        X(CvChainB, "MemberInfo_0003") X(CvChainC, "MemberInfo_0003") X(CvChainD, "MemberInfo_0003")      \
            X(CvChainE, "MemberInfo_0003") X(CvSkillEffect00, "MemberInfo_0014")                          \
                X(CvAbilityActivate, "MemberInfo_0013") X(CvMissionClear, "MemberInfo_0004")              \
                    X(CvComboA, "MemberInfo_0005") X(CvComboB, "MemberInfo_0005")                         \
                        X(CvComboC, "MemberInfo_0005") X(CvComboD, "MemberInfo_0005")                     \
                            X(CvComboE, "MemberInfo_0005") X(CvComboLoop, "MemberInfo_0005")              \
                                X(CvGoldA, "MemberInfo_0007") X(CvGoldB, "MemberInfo_0007")               \
                                    X(CvGoldC, "MemberInfo_0007") X(CvGoldD, "MemberInfo_0007")           \
                                        X(CvGoldLoop, "MemberInfo_0007") X(CvScoreA, "MemberInfo_0006")   \
                                            X(CvScoreB, "MemberInfo_0006") X(CvScoreC, "MemberInfo_0006") \
                                                X(CvScoreD, "MemberInfo_0006")                            \
                                                    X(CvScoreE, "MemberInfo_0006")                        \
                                                        X(CvScoreLoopA, "MemberInfo_0006")                \
                                                            X(CvScoreF, "MemberInfo_0006")                \
                                                                X(CvScoreLoopB, "MemberInfo_0006")        \
                                                                    X(CvSpecialA, "MemberInfo_0008")

#define BREVANT_CUE_ENUMERATOR(name, value) name = (value),
#define BREVANT_VOICE_ENUMERATOR(name, key) name,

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
    enum class MainHome : int32_t { BREVANT_MAIN_HOME_CUES(BREVANT_CUE_ENUMERATOR) };
    enum class MainPreset : int32_t { BREVANT_MAIN_PRESET_CUES(BREVANT_CUE_ENUMERATOR) };
    enum class MainPuzzle : int32_t { BREVANT_MAIN_PUZZLE_CUES(BREVANT_CUE_ENUMERATOR) };
    enum class MainTop : int32_t { BREVANT_MAIN_TOP_CUES(BREVANT_CUE_ENUMERATOR) };
    enum class VoiceCuePreset : int32_t { BREVANT_VOICE_CUES(BREVANT_VOICE_ENUMERATOR) Length };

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
