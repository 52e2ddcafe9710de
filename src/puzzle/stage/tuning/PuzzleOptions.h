/*
 * Keeps the stage's tunable values as plain private fields behind getters and setters, one store
 * per session. Each field starts from a compile-time default and is then changed through its
 * setter, so readers that go through Current see a new value at their next read. A few options
 * differ: the time scale is passed on to the engine, some answers are fixed, and two version
 * strings are filled in on first read. The setters neither check ranges nor raise PropertyChanged,
 * so a caller must pass sensible values and tell listeners itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"

namespace Brevant::Scenes::Puzzle {

// The live store of the tunable values, seeded from PuzzleDefine and BlockDefine. It lives as long as
// the session: a value a play changes stays for the next play unless a play's set-up writes it again.
// The developer panel may change any option; the few game rules that write one say so where they do.
class PuzzleOptions {
public:
    // Members of the make-piece tool: the leader, the left and right members, and random reserves.
    enum class ETarget : int32_t { Leader = 0, Left = 1, Right = 2, Random1 = 3, Random2 = 4, Random3 = 5 };

    // Panel groups, in the panel's order.
    static constexpr std::string_view GameSettings = "GameSettings";
    // Each group's text repeats its constant's name, including the lower-case first letters
    // further down; renaming a constant does not change the text.
    static constexpr std::string_view InPuzzleControllerCategory = "InPuzzleControllerCategory";
    static constexpr std::string_view MissionProgress = "MissionProgress";
    static constexpr std::string_view addScore = "addScore";
    static constexpr std::string_view addCoin = "addCoin";
    static constexpr std::string_view addCombo = "addCombo";
    static constexpr std::string_view AutoPlaying = "AutoPlaying";
    static constexpr std::string_view EventSettings = "EventSettings";
    static constexpr std::string_view TutorialSettings = "TutorialSettings";
    static constexpr std::string_view LastBonusSettings = "LastBonusSettings";
    static constexpr std::string_view BlockCollisionSettings = "BlockCollisionSettings";
    static constexpr std::string_view PuzzleBoostItemSettings = "PuzzleBoostItemSettings";
    static constexpr std::string_view NormalBlockSettings = "NormalBlockSettings";
    static constexpr std::string_view BombSettings = "BombSettings";
    static constexpr std::string_view DeveloperSettings = "DeveloperSettings";

    // Switches that stay off outside a developer's build of the rules.
    static constexpr bool DebugTimerStop = false;
    // These are constants without setters, so a change takes a rebuild and holds for every
    // session.
    static constexpr bool SkillAllwaysEnable = false;
    static constexpr bool IsCenterBoot = false;
    static constexpr bool IsSupport1Boot = false;
    static constexpr bool IsSupport2Boot = false;
    static constexpr bool IsHelperBoot = false;
    static constexpr bool IsEncoreEnter = false;
    static constexpr bool IsBestClearRequest = false;
    static constexpr int32_t DummyMacaronCount = 0;

    // Returns a reference into the session. Bind it as a reference and do not keep it beyond that
    // session.
    static PuzzleOptions& Current();

    // For the developer panel: the store and the option's name. Nothing in the game raises it.
    Engine::Signal<PuzzleOptions&, std::string_view> PropertyChanged;

    // The play clock is kept in whole seconds.
    float GameTime() const { return static_cast<float>(gameTime_); }
    // The fraction is cut off, not rounded: 59.9 is kept as 59 and read back as 59.0. The argument
    // must fit an int32_t, since converting a larger float is undefined.
    void SetGameTime(float seconds) { gameTime_ = static_cast<int32_t>(seconds); }
    int32_t CreateBlockNum() const { return createBlockNum_; }
    // Replaces the stored number and does nothing else; no pieces are created or removed by this
    // call.
    void SetCreateBlockNum(int32_t value) { createBlockNum_ = value; }
    int32_t EnableChainNum() const { return enableChainNum_; }
    // The constant of the same name in BlockDefine stays at 2, so code that reads the constant
    // does not see this change.
    void SetEnableChainNum(int32_t value) { enableChainNum_ = value; }
    int32_t FeverMeaterLimit() const { return feverMeaterLimit_; }
    // Kept apart from PuzzleDefine::TutorialFeverGuageLimit, which this does not alter.
    void SetFeverMeaterLimit(int32_t value) { feverMeaterLimit_ = value; }
    float FeverMeaterSubInterval() const { return feverMeaterSubInterval_; }
    // In seconds with a fraction, unlike the play clock, which drops it.
    void SetFeverMeaterSubInterval(float value) { feverMeaterSubInterval_ = value; }
    float FeverTime() const { return feverTime_; }
    // A length in seconds only; no running timer is touched here, so a timer already built with
    // the old length keeps it.
    void SetFeverTime(float value) { feverTime_ = value; }
    float BomExplosionRadius() const { return bomExplosionRadius_; }
    void SetBomExplosionRadius(float value) { bomExplosionRadius_ = value; }
    float CausingRange() const { return causingRange_; }
    // Independent of the explosion radius above: setting one leaves the other as it was.
    void SetCausingRange(float value) { causingRange_ = value; }
    int32_t EnableBombCreateNum() const { return enableBombCreateNum_; }
    void SetEnableBombCreateNum(int32_t value) { enableBombCreateNum_ = value; }
    float IntervalDeleteBlock() const { return intervalDeleteBlock_; }
    // One of four separate intervals. The store does not choose between them, so each reader picks
    // the one for its case, and changing this one leaves the bomb and fever intervals alone.
    void SetIntervalDeleteBlock(float value) { intervalDeleteBlock_ = value; }
    float IntervalDeleteBlockMakeBomb() const { return intervalDeleteBlockMakeBomb_; }
    void SetIntervalDeleteBlockMakeBomb(float value) { intervalDeleteBlockMakeBomb_ = value; }
    float IntervalDeleteBlockExpBomb() const { return intervalDeleteBlockExpBomb_; }
    void SetIntervalDeleteBlockExpBomb(float value) { intervalDeleteBlockExpBomb_ = value; }
    float IntervalDeleteBlockOnFever() const { return intervalDeleteBlockOnFever_; }
    void SetIntervalDeleteBlockOnFever(float value) { intervalDeleteBlockOnFever_ = value; }
    float BlockDeleteAlpha() const { return blockDeleteAlpha_; }
    void SetBlockDeleteAlpha(float value) { blockDeleteAlpha_ = value; }
    // The engine's global time scale itself.
    float TimeScale() const;
    // No field stands behind this, so the value is shared with everything else that uses the
    // engine's time scale. A FrameTime already taken this frame keeps its old delta.
    void SetTimeScale(float value);
    float BlockScalingTime() const { return blockScalingTime_; }
    void SetBlockScalingTime(float value) { blockScalingTime_ = value; }
    float TapInterval() const { return tapInterval_; }
    void SetTapInterval(float value) { tapInterval_ = value; }
    float TapIntervalShowtime() const { return tapIntervalShowtime_; }
    void SetTapIntervalShowtime(float value) { tapIntervalShowtime_ = value; }
    float TapIntervalCausing() const { return tapIntervalCausing_; }
    // GetTapInterval does not consider this interval; a reader that needs it must ask for it by
    // its own getter.
    void SetTapIntervalCausing(float value) { tapIntervalCausing_ = value; }
    // With the defaults this gives 0.02 seconds in showtime and 0.2 otherwise.
    float GetTapInterval(bool isShowtime) const { return isShowtime ? tapIntervalShowtime_ : tapInterval_; }
    bool IsPuzzleDebugMenu() const { return isPuzzleDebugMenu_; }
    void SetIsPuzzleDebugMenu(bool value) { isPuzzleDebugMenu_ = value; }
    bool IsDebugDisp() const { return isDebugDisp_; }
    void SetIsDebugDisp(bool value) { isDebugDisp_ = value; }

    BlockItem::E_BombType debugBombType() const { return debugBombType_; }
    void SetdebugBombType(BlockItem::E_BombType value) { debugBombType_ = value; }
    int32_t debugBombCreateNum() const { return debugBombCreateNum_; }
    void SetdebugBombCreateNum(int32_t value) { debugBombCreateNum_ = value; }
    ETarget DebugCreateTarget() const { return debugCreateTarget_; }
    // The enum carries fixed numbers, so a value cast from an integer must lie between 0 and 5 to
    // name a member.
    void SetDebugCreateTarget(ETarget value) { debugCreateTarget_ = value; }
    int32_t DebugCreateBlockNum() const { return debugCreateBlockNum_; }
    void SetDebugCreateBlockNum(int32_t value) { debugCreateBlockNum_ = value; }
    // Fixed, with no field or setter, so a new value means editing this line.
    int32_t BigMacaronUp() const { return 10; }
    int32_t DebugProgressValue() const { return debugProgressValue_; }
    // This and the score, coin and combo values below are only stored; setting one adds nothing to
    // a running play by itself.
    void SetDebugProgressValue(int32_t value) { debugProgressValue_ = value; }
    int32_t DebugScore() const { return debugScore_; }
    void SetDebugScore(int32_t value) { debugScore_ = value; }
    int32_t DebugCoin() const { return debugCoin_; }
    void SetDebugCoin(int32_t value) { debugCoin_ = value; }
    int32_t DebugCombo() const { return debugCombo_; }
    void SetDebugCombo(int32_t value) { debugCombo_ = value; }
    bool IsAutoPlay() const { return isAutoPlay_; }
    // Leaves the speed and the automatic skill use unchanged; those are options of their own and
    // must be set separately.
    void SetIsAutoPlay(bool value) { isAutoPlay_ = value; }
    int32_t AutoPlaySpeed() const { return autoPlaySpeed_; }
    void SetAutoPlaySpeed(int32_t value) { autoPlaySpeed_ = value; }
    bool IsAutoUseSkill() const { return isAutoUseSkill_; }
    void SetIsAutoUseSkill(bool value) { isAutoUseSkill_ = value; }
    // Fixed to false, so a branch that asks for the event through this option is not taken.
    bool IsMacaronEvent() const { return false; }
    float MacaronScale() const { return macaronScale_; }
    // A factor, kept separately from the time the scaling takes, so either can be changed alone.
    void SetMacaronScale(float value) { macaronScale_ = value; }
    float MacaronScaleTime() const { return macaronScaleTime_; }
    void SetMacaronScaleTime(float value) { macaronScaleTime_ = value; }
    // The tutorial is always entered and always starts at its first step, whatever a caller sets.
    bool IsTutorialEnter() const { return true; }
    // Takes the value and drops it: after setting false, IsTutorialEnter still returns true.
    void SetIsTutorialEnter(bool /*value*/) {}
    // Neither this nor the forced end has a setter, so both stay false for the whole session.
    bool TutorialFirstViewClear() const { return false; }
    bool TutorialForceEnd() const { return false; }
    int32_t TutorialStep() const { return 0; }
    // Dropped as well: after setting 3, TutorialStep still returns 0, so progress cannot be kept
    // here.
    void SetTutorialStep(int32_t /*value*/) {}
    float LastBonusWaitAfterHighlight() const { return lastBonusWaitAfterHighlight_; }
    // The three last-bonus waits are set one by one; nothing here keeps a total or an order
    // between them.
    void SetLastBonusWaitAfterHighlight(float value) { lastBonusWaitAfterHighlight_ = value; }
    float LastBonusWaitAfterBombEfx() const { return lastBonusWaitAfterBombEfx_; }
    void SetLastBonusWaitAfterBombEfx(float value) { lastBonusWaitAfterBombEfx_ = value; }
    float LastBonusWaitAfterBombExp() const { return lastBonusWaitAfterBombExp_; }
    void SetLastBonusWaitAfterBombExp(float value) { lastBonusWaitAfterBombExp_ = value; }
    float BlockScaleNormal() const { return blockScaleNormal_; }
    void SetBlockScaleNormal(float value) { blockScaleNormal_ = value; }
    float BlockColliderRadius() const { return blockColliderRadius_; }
    void SetBlockColliderRadius(float value) { blockColliderRadius_ = value; }
    int32_t PuzzleItemScoreUpRate() const { return puzzleItemScoreUpRate_; }
    // Changes no score, because CalcScore uses a constant of its own. To keep the two in
    // agreement, change both.
    void SetPuzzleItemScoreUpRate(int32_t value) { puzzleItemScoreUpRate_ = value; }
    int32_t PuzzleItemTimePlusSeconds() const { return puzzleItemTimePlusSeconds_; }
    // Whole seconds, so a half second cannot be expressed.
    void SetPuzzleItemTimePlusSeconds(int32_t value) { puzzleItemTimePlusSeconds_ = value; }
    float EnableConnectDistance() const { return enableConnectDistance_; }
    // Stored as given, without regard to the expansion value below; the store does not combine the
    // two.
    void SetEnableConnectDistance(float value) { enableConnectDistance_ = value; }
    float ExpandConnectDistance() const { return expandConnectDistance_; }
    void SetExpandConnectDistance(float value) { expandConnectDistance_ = value; }
    float LineWidth() const { return lineWidth_; }
    void SetLineWidth(float value) { lineWidth_ = value; }
    bool IsCreateBombOnExplosion() const { return isCreateBombOnExplosion_; }
    void SetIsCreateBombOnExplosion(bool value) { isCreateBombOnExplosion_ = value; }

    // Left empty, the application's version, read once and kept.
    const std::string& AppVersion();
    // An empty string clears the kept value, so the next AppVersion call reads the application's
    // again. AppVersion is not const because that first read fills the field.
    void SetAppVersion(std::string value) { appVersion_ = std::move(value); }
    // Left empty, the master-data version the device holds, read once and kept.
    const std::string& MasterVersion();
    // Works as for the application version, with the stored master version as the source. A value
    // set here hides a later change of the device's version until it is cleared.
    void SetMasterVersion(std::string value) { masterVersion_ = std::move(value); }
    // Has no fallback, unlike the two above: it stays empty until something sets it.
    const std::string& ResourceVersion() const { return resourceVersion_; }
    void SetResourceVersion(std::string value) { resourceVersion_ = std::move(value); }
    bool IsRedirect() const { return isRedirect_; }
    void SetIsRedirect(bool value) { isRedirect_ = value; }
    bool IsPermitAkamai() const { return isPermitAkamai_; }
    void SetIsPermitAkamai(bool value) { isPermitAkamai_ = value; }
    bool IsForcedTimeout() const { return isForcedTimeout_; }
    void SetIsForcedTimeout(bool value) { isForcedTimeout_ = value; }
    int32_t CachedBlockNum() const { return cachedBlockNum_; }
    // Only the number is kept; no pieces are made or released here.
    void SetCachedBlockNum(int32_t value) { cachedBlockNum_ = value; }

    // The panel's tools reach hooks of the board and the scene that do nothing.
    void DebugDeleteAllBlocks() {}
    // Empty on purpose of the interface: a call is accepted and leaves the store unchanged.
    void DebugCreaetBomb() {}
    void DebugCreateBlock() {}

private:
    // The constant is a float and the cast cuts it: 60.0 becomes 60, and a fraction added to the
    // constant would be lost.
    int32_t gameTime_ = static_cast<int32_t>(PuzzleDefine::GameTimeLength);
    // The defaults from here on are copied once when the store is built. Changing an option leaves
    // its constant alone, so the constant still tells the starting value.
    int32_t createBlockNum_ = BlockDefine::Vertical::CreateInitialBlocks;
    int32_t enableChainNum_ = BlockDefine::EnableChainNum;
    int32_t feverMeaterLimit_ = PuzzleDefine::FeverMeterLimit;
    float feverMeaterSubInterval_ = PuzzleDefine::FeverMeterSubTime;
    float feverTime_ = PuzzleDefine::FeverTimeLength;
    float bomExplosionRadius_ = BlockDefine::BombEffectRadius;
    float causingRange_ = BlockDefine::CausingRange;
    // Starts at 11, well above the 2 that enableChainNum_ starts at; the store does not enforce an
    // order between them.
    int32_t enableBombCreateNum_ = BlockDefine::BombCreateChain;
    float intervalDeleteBlock_ = BlockDefine::DissapearInterval;
    float intervalDeleteBlockMakeBomb_ = BlockDefine::DissapearIntervalMakeBomb;
    float intervalDeleteBlockExpBomb_ = BlockDefine::DissapearIntervalExpBomb;
    float intervalDeleteBlockOnFever_ = BlockDefine::DissapearIntervalFever;
    float blockDeleteAlpha_ = BlockDefine::BlockDeleteingAlpha;
    // Has no constant in the define classes, so this line is the one place for its default.
    float blockScalingTime_ = 0.05f;
    float tapInterval_ = PuzzleDefine::TapIntervalNormal;
    float tapIntervalShowtime_ = PuzzleDefine::TapIntervalShowtime;
    float tapIntervalCausing_ = PuzzleDefine::TapIntervalCausing;
    bool isPuzzleDebugMenu_ = false;
    bool isDebugDisp_ = false;
    // The bomb tool starts with eNon and a count of 0, so both need setting before they describe a
    // bomb.
    BlockItem::E_BombType debugBombType_ = BlockItem::E_BombType::eNon;
    int32_t debugBombCreateNum_ = 0;
    ETarget debugCreateTarget_ = ETarget::Leader;
    int32_t debugCreateBlockNum_ = 0;
    int32_t debugProgressValue_ = 0;
    int32_t debugScore_ = 0;
    int32_t debugCoin_ = 0;
    int32_t debugCombo_ = 0;
    bool isAutoPlay_ = false;
    // Starts at 0 and is not raised when isAutoPlay_ is switched on.
    int32_t autoPlaySpeed_ = 0;
    bool isAutoUseSkill_ = false;
    float macaronScale_ = BlockDefine::MacaronAnimScale;
    float macaronScaleTime_ = BlockDefine::MacaronAnimTime;
    // In seconds, like the two waits below; these defaults are written here and not in
    // PuzzleDefine.
    float lastBonusWaitAfterHighlight_ = 0.2f;
    float lastBonusWaitAfterBombEfx_ = 0.2f;
    float lastBonusWaitAfterBombExp_ = 1.0f;
    float blockScaleNormal_ = BlockDefine::BlockScaleNormal;
    float blockColliderRadius_ = BlockDefine::BlockCollRadius;
    // Equals the percentage in CalcScore by value alone; no code ties the two together.
    int32_t puzzleItemScoreUpRate_ = 10;
    int32_t puzzleItemTimePlusSeconds_ = 5;
    float enableConnectDistance_ = BlockDefine::EnableConnectDistance;
    float expandConnectDistance_ = BlockDefine::ExpandConnectDistance;
    float lineWidth_ = BlockDefine::LineWidth;
    // The one switch in this store that starts on.
    bool isCreateBombOnExplosion_ = true;
    // Empty means "not read yet" for this field and the next, so do not give either a placeholder
    // text: it would be returned as the version.
    std::string appVersion_;
    std::string masterVersion_;
    std::string resourceVersion_;
    bool isRedirect_ = false;
    bool isPermitAkamai_ = false;
    bool isForcedTimeout_ = false;
    int32_t cachedBlockNum_ = 20;
};

}  // namespace Brevant::Scenes::Puzzle
