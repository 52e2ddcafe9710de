/*
 * Checks that what skills change during a play is back at its neutral value when the next play
 * starts. AppData is reached through static calls, so its values belong to no single object and
 * have to be put back explicitly. One helper dirties the store and another asserts the plain
 * state; the tests run a reset between the two. AppData::Reset covers the skill effects, while
 * PuzzlePlayReset::ResetForPlay also restores options, timer, touch input and the random seed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprite.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/PuzzlePlayReset.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/GameTimer.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace {
namespace ModifierTests {

using namespace Brevant::Scenes::Puzzle;
using Bomb = BlockItem::E_BombType;

class AppDataTest : public StageTests::StageFixture {
protected:
    // Every value a skill might have left behind at the end of a play.
    static void LeaveEverySkillEffectOn() {
        // Each value here must differ from the one ExpectPlainPlay wants, or a reset that skips
        // the field would go unnoticed. A new skill effect needs a line in both helpers.
        AppData::SetEnableHilightBlock(false);
        AppData::SetCausingRangeRadius(321.0f);
        AppData::SetCausingBomb(true);
        AppData::InvalidMemberId().push_back(5);
        AppData::AutoEraseMemberId().push_back(6);
        AppData::SetEnableRepeatTap(true);
        AppData::SetComboTimeRiseRate(1.5f);
        AppData::SetScoreRiseRate(2.0f);
        AppData::SetCoinRiseRate(150);
        AppData::SetFeverRiseRate(1.5f);
        AppData::SetSkillRiseRate(1.5f);
        AppData::SetBombExpandArea(1.2f);
        AppData::SetChargeBombType(Bomb::eTime);
        AppData::SetLeaderUpRate(0.5f);
        AppData::SetAutoEraseLeader(true);
        AppData::SetBombLotteryRate(0.25f);
        AppData::SetExpConnectDistance(2.0f);
        AppData::SetChainDistExpRate(1.3f);
        AppData::SetAfterDelete(true);
        AppData::SetSelfEncore(true);
        AppData::SetviewerSkillType(SkillDefine::ESkillType::eEasyChain);
        AppData::SetIsAllCombo(true);
        AppData::SetEnableAddBlock(false);
        AppData::SetIsCausingExplosion(true);
    }

    static void ExpectPlainPlay() {
        EXPECT_TRUE(AppData::EnableHilightBlock());
        // Compared with the option in force at the time of the call, not with a constant, so the
        // check still holds after a test changes the range.
        EXPECT_EQ(AppData::CausingRangeRadius(), PuzzleOptions::Current().CausingRange());
        EXPECT_FALSE(AppData::CausingBomb());
        EXPECT_TRUE(AppData::InvalidMemberId().empty());
        EXPECT_TRUE(AppData::AutoEraseMemberId().empty());
        EXPECT_FALSE(AppData::EnableRepeatTap());
        EXPECT_EQ(AppData::ComboTimeRiseRate(), 1.0f);
        EXPECT_EQ(AppData::ScoreRiseRate(), 1.0f);
        // Neutral is 0 here, as for the leader and bomb lottery rates, while the combo, score,
        // fever and skill rates are neutral at 1.
        EXPECT_EQ(AppData::CoinRiseRate(), 0);
        EXPECT_EQ(AppData::FeverRiseRate(), 1.0f);
        EXPECT_EQ(AppData::SkillRiseRate(), 1.0f);
        EXPECT_EQ(AppData::BombExpandArea(), 1.0f);
        EXPECT_EQ(AppData::ChargeBombType(), Bomb::eNon);
        EXPECT_EQ(AppData::LeaderUpRate(), 0.0f);
        EXPECT_FALSE(AppData::AutoEraseLeader());
        EXPECT_EQ(AppData::BombLotteryRate(), 0.0f);
        EXPECT_EQ(AppData::ExpConnectDistance(), 1.0f);
        EXPECT_EQ(AppData::ChainDistExpRate(), 1.0f);
        EXPECT_FALSE(AppData::AfterDelete());
        EXPECT_FALSE(AppData::SelfEncore());
        EXPECT_EQ(AppData::viewerSkillType(), SkillDefine::ESkillType::eDelete);
        EXPECT_FALSE(AppData::IsAllCombo());
        EXPECT_TRUE(AppData::EnableAddBlock());
        EXPECT_FALSE(AppData::IsCausingExplosion());
    }
};

TEST_F(AppDataTest, AFreshStoreIsAPlainPlay) {
    ExpectPlainPlay();
}

TEST_F(AppDataTest, ResetUndoesEveryEffectButKeepsPauseViewerAndEffectReferences) {
    LeaveEverySkillEffectOn();
    AppData::SetIsPause(true);
    AppData::SetIsSkillViewerMode(true);
    const auto sprite = std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{});
    AppData::SetExtraSprite(sprite);
    // Set after the store was given 321 and before the reset, so 140 can only come from Reset
    // reading the option again.
    PuzzleOptions::Current().SetCausingRange(140.0f);
    AppData::Reset();
    ExpectPlainPlay();
    EXPECT_EQ(AppData::CausingRangeRadius(), 140.0f) << "read from the current options";
    // Pause, viewer mode and the extra sprite were set before the reset and outlive it; code that
    // wants them cleared has to do so itself.
    EXPECT_TRUE(AppData::IsPause());
    EXPECT_TRUE(AppData::IsSkillViewerMode());
    EXPECT_EQ(AppData::ExtraSprite(), sprite);
}

TEST_F(AppDataTest, EachPlaysSetUpPutsBackWhatThePlayBeforeLeft) {
    LeaveEverySkillEffectOn();
    PuzzleOptions::Current().SetEnableChainNum(1);
    GameTimer::SetPauseUpdateTimer(true);
    PuzzleTapManager::Instance().SetTachStateAll(false);
    // The clock has to be set before the reset, which takes the server seconds as the random seed:
    // 1234 here becomes seed 1234.
    SetServerSeconds(1234);
    PuzzlePlayReset::ResetForPlay();
    ExpectPlainPlay();
    // The chain option was lowered to 1 above, so 2 shows that the options are reset too, not just
    // AppData.
    EXPECT_EQ(PuzzleOptions::Current().EnableChainNum(), 2);
    EXPECT_FALSE(GameTimer::PauseUpdateTimer());
    EXPECT_TRUE(PuzzleTapManager::Instance().IsTouch());
    EXPECT_EQ(XORShiftRandom::seed(), 1234u);
}

}  // namespace ModifierTests
}  // namespace
