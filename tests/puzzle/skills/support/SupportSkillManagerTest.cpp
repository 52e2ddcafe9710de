/*
 * Reports boot timings to the support-skill manager and checks which items boot, what they do to
 * the rates in AppData, when they end and what the icon, voice and payout hooks are told. A report
 * tests an item's norma and draws against its rate; a booted item starts at once if the play's
 * clock allows, counts its time in UpdateSkill and takes its rate off again at the end. The
 * manager, the rates, the timer flags and the random seed are shared by the whole program, so the
 * tests depend on a fresh start. Some tests let a real puzzle model or combo conductor take the
 * place of the fixture's stepping or counters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/random/XORShiftRandom.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/support/SupportSkillFixture.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/counters/ComboConductor.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"

namespace {
namespace SupportSkillManagerTests {

using namespace Brevant::Scenes::Puzzle;
using Status = SupportSkillItem::SkillStatus;

class SupportSkillManagerTest : public SkillTests::SupportSkillFixture {};

TEST_F(SupportSkillManagerTest, TheTeamRegistersLeaderFirstAndOnlyKnownKindsRegister) {
    // A unit made without data already has three members, led by 10001101.
    const Brevant::App::ClientData::Unit team;
    manager().Init(team, nullptr);
    ASSERT_EQ(manager().SkillItems().size(), 3u) << "no lent member, no fourth item";
    EXPECT_EQ(manager().SkillItems()[0]->posIdx, Manager::PosLeader);
    EXPECT_EQ(manager().SkillItems()[0]->MemberId, 10001101);
    EXPECT_EQ(manager().SkillItems()[1]->posIdx, Manager::PosSupport1);
    EXPECT_EQ(manager().SkillItems()[2]->posIdx, Manager::PosSupport2);

    // Left at its defaults, since the kind alone decides whether an item is registered.
    Motion motion;
    for (const Type outside : {Type::Unknown, static_cast<Type>(16)}) {
        manager().RegisterSupportSkill(Manager::PosHelper, 1, outside, motion);
    }
    EXPECT_EQ(manager().SkillItems().size(), 3u);
    // A known kind is accepted at the same position, so the two refusals above were not due to the
    // position.
    Register(Manager::PosHelper, Type::ScorePlus, Timing::eTimesByBegin);
    EXPECT_EQ(manager().SkillItems().size(), 4u);
}

TEST_F(SupportSkillManagerTest, AComboSkillBootsAtEachMultipleOfItsNormaAndStartsAgainBelowIt) {
    Item& item = Register(Manager::PosSupport1, Type::ScorePlus, [](Motion& m) {
        m.trigger = static_cast<int32_t>(Timing::eTargetCombo);
        m.rate = 1000;
        m.norma = 10;
    });
    struct Case {
        int64_t combo;
        bool boots;
    };
    // 9 to 25 in one erase spends only the multiple 10; 26 passes 20; 27 waits for 30.
    const std::vector<Case> cases{{9, false}, {10, true}, {11, false}, {19, false}, {20, true},  {5, false},
                                  {10, true}, {9, false}, {25, true},  {26, true},  {27, false}, {30, true}};
    // The item remembers the next multiple it waits for, so the order of the cases matters.
    // Booting at 20 sets it to 30, and the fall to 5 brings it back to 10. After the 9, a jump to
    // 25 boots for 10 and 26 boots for 20, which leaves 30 as the next.
    for (const Case& c : cases) {
        manager().UpdateBootConditions(Timing::eTargetCombo, c.combo);
        // Tells the result of the latest report only: it is true at 10 and false again at 11.
        EXPECT_EQ(item.IsBooted(), c.boots) << "combo " << c.combo;
    }
}

TEST_F(SupportSkillManagerTest, AMissedNormaSkipsOnlyThatItem) {
    // Registered first and with the highest norma, so that its miss comes before the item that
    // should boot.
    Item& leader = Register(Manager::PosLeader, Type::ScorePlus, [](Motion& m) {
        m.trigger = static_cast<int32_t>(Timing::eTargetCombo);
        m.rate = 1000;
        m.norma = 30;
    });
    Item& support = Register(Manager::PosSupport1, Type::FeverPlus, [](Motion& m) {
        m.trigger = static_cast<int32_t>(Timing::eTargetCombo);
        m.rate = 1000;
        m.norma = 10;
    });
    Item& chain = Register(Manager::PosSupport2, Type::SkillGagePlus, [](Motion& m) {
        m.trigger = static_cast<int32_t>(Timing::eTargetChain);
        m.rate = 1000;
        m.norma = 8;
    });
    // 10 is short of the leader's 30 but meets the support's 10. The chain item listens to another
    // timing and is tried on its own below, where 7 misses and 8 boots.
    manager().UpdateBootConditions(Timing::eTargetCombo, 10);
    EXPECT_FALSE(leader.IsBooted());
    EXPECT_TRUE(support.IsBooted());
    manager().UpdateBootConditions(Timing::eTargetChain, 7);
    EXPECT_FALSE(chain.IsBooted());
    manager().UpdateBootConditions(Timing::eTargetChain, 8);
    EXPECT_TRUE(chain.IsBooted());
}

TEST_F(SupportSkillManagerTest, TheRollTakesOneDrawAndARateOfZeroBootsOnADrawOfZero) {
    Item& item = Register(Manager::PosSupport1, Type::ScorePlus, Timing::eAtBombExplosion, 0);
    // The seed is taken from the server's clock, so setting the same second before SetSeed gives
    // the same row of draws twice.
    SetServerSeconds(1700000000);
    XORShiftRandom::SetSeed();
    // With draws from 0 to 1000, about six zeros are to be expected in 6000 reports, enough to
    // make the comparison meaningful.
    constexpr int reports = 6000;
    int boots = 0;
    for (int i = 0; i < reports; ++i) {
        manager().UpdateBootConditions(Timing::eAtBombExplosion, 0);
        boots += item.IsBooted() ? 1 : 0;
    }
    // Replays the same draws without the manager. A report that took more than one draw would fall
    // out of step with this row and give another count.
    SetServerSeconds(1700000000);
    XORShiftRandom::SetSeed();
    int zeros = 0;
    for (int i = 0; i < reports; ++i) {
        zeros += XORShiftRandom::GetRandom(0, 1000) == 0 ? 1 : 0;
    }
    EXPECT_EQ(boots, zeros);
    // Keeps the comparison above from passing with zero on both sides.
    EXPECT_GT(boots, 0);

    // A negative rate boots without a draw.
    Item& sure = Register(Manager::PosSupport2, Type::FeverPlus, Timing::eAtFeverEnter, -1);
    // The seed moves with each draw, so an unchanged value proves that none was taken.
    const uint32_t before = XORShiftRandom::seed();
    manager().UpdateBootConditions(Timing::eAtFeverEnter, 0);
    EXPECT_TRUE(sure.IsBooted());
    EXPECT_EQ(XORShiftRandom::seed(), before);
}

TEST_F(SupportSkillManagerTest, AnEventNoItemListensToDoesNothing) {
    Register(Manager::PosSupport1, Type::ScorePlus, Timing::eTimesByBegin);
    // The conversion kind boots only on its own group.
    Register(Manager::PosSupport2, Type::RandomErase, Timing::eAtCenterSkillBoot);
    const uint32_t before = XORShiftRandom::seed();
    manager().UpdateBootConditions(Timing::eAtFeverEnter, 0);
    manager().UpdateBootConditions(Timing::eAtCenterSkillBoot, Group::Immediate, 0);
    Play(3);
    EXPECT_TRUE(manager().ExecuteItems().empty());
    EXPECT_TRUE(icons.empty());
    // The roll comes after the match of timing and group; an item that does not listen must not
    // use up a draw, or later boots would shift.
    EXPECT_EQ(XORShiftRandom::seed(), before);
    EXPECT_FALSE(manager().IsPassiveSkillExecution());
    EXPECT_FALSE(manager().IsContinuouslySkillExecution());
}

TEST_F(SupportSkillManagerTest, ScoreSkillsOfOneEventMergeIntoTheFirstAndEndAfterTheirTime) {
    // Two items of one kind and one timing, which is what makes them merge.
    Item& first = Register(Manager::PosLeader, Type::ScorePlus, Timing::eTimesByBegin);
    Item& second = Register(Manager::PosSupport1, Type::ScorePlus, Timing::eTimesByBegin);
    manager().UpdateBootConditions(Timing::eTimesByBegin, 0);
    EXPECT_FALSE(first.IsOnlyEffect);
    EXPECT_TRUE(second.IsOnlyEffect);
    // 1200 stands for 1200 / 1000 - 1 = 0.2, so the two together give 1 + 0.2 + 0.2 = 1.4.
    EXPECT_FLOAT_EQ(AppData::ScoreRiseRate(), 1.4f) << "1200 twice: the first applies the sum";
    EXPECT_TRUE(manager().IsContinuouslySkillExecution());
    // The merged item still gets an icon and a slot of its own, though it applies nothing.
    EXPECT_EQ(icons, (std::vector<Icon>{{Manager::PosLeader, 0, Anim::Active, 0},
                                        {Manager::PosSupport1, 1, Anim::Active, 0}}));
    EXPECT_EQ(voices.size(), 1u) << "only the item that applies its effect speaks";

    // 594 frames, just short of the sample's ten seconds; the 12 that follow go past its 600.
    Seconds(9.9f);
    EXPECT_FLOAT_EQ(AppData::ScoreRiseRate(), 1.4f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(AppData::ScoreRiseRate(), 1.0f);
    EXPECT_TRUE(manager().ExecuteItems().empty());
    EXPECT_EQ(first.NowStatus, Status::Complete);
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons[2].state, Anim::Disactive);

    // Booted again, each rate is its fraction once more.
    manager().UpdateBootConditions(Timing::eTimesByBegin, 0);
    // The sum must not stay in the first item: 0.4 kept there and another 0.2 added would give
    // 1.6.
    EXPECT_FLOAT_EQ(AppData::ScoreRiseRate(), 1.4f);
}

TEST_F(SupportSkillManagerTest, ClosedFramesDoNotCountTowardsTheEffectTime) {
    Register(Manager::PosSupport1, Type::ScorePlus, Timing::eTimesByBegin);
    manager().UpdateBootConditions(Timing::eTimesByBegin, 0);
    // With this off, Play still calls the manager but tells it that the frame is closed. Thirty
    // seconds is three times the effect's length, so counted time would show.
    Timer::SetIsTimerUpdateSupport(false);
    Seconds(30.0f);
    Timer::SetIsTimerUpdateSupport(true);
    EXPECT_FLOAT_EQ(AppData::ScoreRiseRate(), 1.2f);
    // The full ten seconds are still needed after the reopening.
    Seconds(10.1f);
    EXPECT_FLOAT_EQ(AppData::ScoreRiseRate(), 1.0f);
}

TEST_F(SupportSkillManagerTest, ComboJudgementOfTenThousandAddsNineAtEveryBoot) {
    Register(Manager::PosSupport1, Type::ComboJudgement, Timing::eAtBombExplosion);
    for (int boot = 0; boot < 2; ++boot) {
        manager().UpdateBootConditions(Timing::eAtBombExplosion, 0);
        // 10000 / 1000 - 1 = 9 on top of the resting 1 makes 10.
        EXPECT_FLOAT_EQ(AppData::ComboTimeRiseRate(), 10.0f) << boot;
        // Ends the skill by the timing that booted it, and the rate is off before any frame runs.
        manager().ForceEndExecutingSkill(Timing::eAtBombExplosion);
        EXPECT_FLOAT_EQ(AppData::ComboTimeRiseRate(), 1.0f) << boot;
        Play();
    }
}

TEST_F(SupportSkillManagerTest, CoinUpRaisesTheCoinRateAndPaysItsBonusAtItsEndAndAtTimeUp) {
    Register(Manager::PosLeader, Type::CoinUp, Timing::eTimesForEnd);
    manager().UpdateBootConditions(Timing::eTimesForEnd, 0);
    // A whole number that rests at 0, unlike the score rate, which rests at 1.
    EXPECT_EQ(AppData::CoinRiseRate(), 300);
    // Pays what has gathered so far without ending the skill, so the rate stays up and the later
    // end pays a second time.
    manager().MomentSkillEffect(Timing::eTimesForEnd);
    EXPECT_EQ(coinPayouts, 1) << "time-up pays while the rate is up";
    Seconds(10.1f);
    EXPECT_EQ(AppData::CoinRiseRate(), 0);
    EXPECT_EQ(coinPayouts, 2) << "and the end pays what came since";
    manager().MomentSkillEffect(Timing::eTimesForEnd);
    EXPECT_EQ(coinPayouts, 2) << "no rate, no payout";
}

TEST_F(SupportSkillManagerTest, TheModelStepsACoinSkillAndPaysItsBonusIntoThePlay) {
    // The flag open is what the model is told about each frame, lastBonus the manager's own
    // switch; either one is enough to let the skill's time run.
    struct Case {
        const char* name;
        bool open;
        bool lastBonus;
        int32_t paid;
    };
    for (const Case c : {Case{"open frames", true, false, 300}, Case{"the last bonus", false, true, 300},
                         Case{"closed frames", false, false, 0}}) {
        // A new board and cleared records for each case; the model needs that board for its Init.
        Wire();
        ScenePuzzleModel model;
        model.Init(board_);
        Register(Manager::PosLeader, Type::CoinUp, Timing::eTimesForEnd);
        manager().UpdateBootConditions(Timing::eTimesForEnd, 0);
        ASSERT_EQ(AppData::CoinRiseRate(), 300) << c.name;
        // An empty erase whose coin roll pays its bound of 1000, at the raised rate.
        model.Scoring().CalcScore(ScenePuzzleModel::E_ScoreCalcType::eNormal, {}, {}, BlockItem::E_BombType::eMax, 1.0f,
                        1000, 1000);
        const int32_t before = model.GetGold();
        // The raise is not in the gold yet: 1000 is paid now and its 300 / 1000 share, 300, is
        // held back until the skill ends.
        ASSERT_EQ(before, 1000) << c.name;
        Manager::SetIsLastBonusEnter(c.lastBonus);
        // Eleven seconds outlast the skill's ten, so its end and payout fall inside the loop
        // wherever its time runs.
        for (int i = 0; i < 11 * 60; ++i) {
            model.OnUpdate(FrameTime::Current(), c.open);
            Frames(1);
        }
        EXPECT_EQ(model.GetGold() - before, c.paid) << c.name;
        model.Dispose();
        // The switch is static and would otherwise carry over into the next case.
        Manager::SetIsLastBonusEnter(false);
    }
}

TEST_F(SupportSkillManagerTest, TheEndOfTheModelsShowtimeEndsTheSkillsThatLastThroughIt) {
    ScenePuzzleModel model;
    model.Init(board_);
    Register(Manager::PosSupport1, Type::ScorePlus, [](Motion& m) {
        m.trigger = static_cast<int32_t>(Timing::eBetweenFever);
        m.rate = 1000;
        // Sixty seconds of effect against a loop of at most thirty, so the skill cannot end by its
        // own time here.
        m.value2 = 60;
    });
    // The showtime is forced before the report, so that the skill runs entirely inside it.
    model.Fever().ForcedFever();
    ASSERT_TRUE(model.IsFeverMode());
    manager().UpdateBootConditions(Timing::eBetweenFever, 1);
    int frames = 0;
    for (; model.IsFeverMode() && frames < 30 * 60; ++frames) {
        model.OnUpdate(FrameTime::Current(), true);
        Frames(1);
        // Checked only while the showtime lasts, because the update that ends it also takes the
        // rate off.
        if (model.IsFeverMode()) {
            ASSERT_FLOAT_EQ(AppData::ScoreRiseRate(), 1.2f) << frames;
        }
    }
    ASSERT_FALSE(model.IsFeverMode());
    EXPECT_LT(frames, 30 * 60);
    EXPECT_FLOAT_EQ(AppData::ScoreRiseRate(), 1.0f) << "ended with the showtime, long before its 60 s";
    model.Dispose();
}

TEST_F(SupportSkillManagerTest, ComboPlusCountsTheCombosWhileItRunsAndPaysThemAtItsEnd) {
    ComboConductor combo;
    combo.Init(nullptr, nullptr);
    ComboConductor::SetIsEnableAddCounter(true);
    // Replaces the fixture's recorder, so that the payout reaches a real combo counter.
    manager().AddBonusCombo = [&combo](int32_t pos) { combo.AddBonusCombo(pos); };
    Register(Manager::PosSupport2, Type::ComboPlus, [](Motion& m) {
        m.trigger = static_cast<int32_t>(Timing::eAtFeverEnter);
        m.rate = 1000;
        m.value2 = 5;
    });
    manager().UpdateBootConditions(Timing::eAtFeverEnter, 0);
    // Eight combos counted while the skill runs. At its end 8 * 1500 / 1000 = 12 less the 8
    // already counted pays 4 more, and the total is 12.
    for (int i = 0; i < 8; ++i) {
        combo.AddCombCount(1);
    }
    Seconds(5.1f);
    EXPECT_EQ(combo.ComboCount(), 12) << "8 x 1500 / 1000 - 8 more";
    EXPECT_EQ(combo.MaxComboCount(), 12);
    // The skill has ended and paid, so a further report of its timing finds nothing left to pay.
    manager().MomentSkillEffect(Timing::eAtFeverEnter);
    EXPECT_EQ(combo.ComboCount(), 12) << "a second payment adds nothing";
}

TEST_F(SupportSkillManagerTest, TheQueueStartsByPriorityAndPacksTheIconsAsTheyLeave) {
    Register(Manager::PosLeader, Type::FeverPlus, [](Motion& m) {
        m.trigger = static_cast<int32_t>(Timing::eAtFeverEnter);
        m.rate = 1000;
        // Shorter than the five seconds of the other two, so the item in slot 0 leaves first and
        // opens a gap at the front.
        m.value2 = 2;
    });
    Register(Manager::PosSupport1, Type::CoinUp, [](Motion& m) {
        m.trigger = static_cast<int32_t>(Timing::eAtFeverEnter);
        m.rate = 1000;
        m.value2 = 5;
    });
    Register(Manager::PosSupport2, Type::ComboJudgement, [](Motion& m) {
        m.trigger = static_cast<int32_t>(Timing::eAtFeverEnter);
        m.rate = 1000;
        m.value2 = 5;
    });
    // Registering in the order leader, first and second support gives them the slots 0, 1 and 2,
    // while they start in the reverse order.
    manager().UpdateBootConditions(Timing::eAtFeverEnter, 0);
    // Slots follow the order of the boots; the starts follow the priorities.
    EXPECT_EQ(icons, (std::vector<Icon>{{Manager::PosSupport2, 2, Anim::Active, 0},
                                        {Manager::PosSupport1, 1, Anim::Active, 0},
                                        {Manager::PosLeader, 0, Anim::Active, 0}}));
    Seconds(2.1f);
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons.back().pos, Manager::PosLeader);
    EXPECT_EQ(icons.back().state, Anim::Disactive);
    // Each remaining icon moves down by one, from 1 to 0 and from 2 to 1.
    EXPECT_EQ(packs, (std::vector<std::pair<int32_t, int32_t>>{{Manager::PosSupport1, 0},
                                                               {Manager::PosSupport2, 1}}))
        << "the remaining icons close up in the order of their slots";
}

TEST_F(SupportSkillManagerTest, EndsByTimingAndByBootTypeSpareWhatTheyAreTold) {
    Item& always = Register(Manager::PosLeader, Type::ComboPlus, Timing::eAlways);
    Item& begin = Register(Manager::PosSupport1, Type::ScorePlus, Timing::eTimesByBegin);
    manager().UpdateBootConditions(Timing::eTimesByBegin, 0);
    manager().UpdateBootConditions(Timing::eAlways, 0);
    Timer::SetIsTimerUpdateSupport(false);
    // Called directly with true, since Play would pass on the flag that was just closed and the
    // frame would count as closed.
    manager().UpdateSkill(FrameTime::Current().delta, true);
    EXPECT_TRUE(Timer::IsTimerUpdateSupport()) << "the lasting kind opens the support update";
    Seconds(120.0f);
    EXPECT_EQ(always.NowStatus, Status::Activate) << "and never ends by time";

    // The list names the timings to spare, so the lasting skill runs on although it is of the boot
    // type being ended.
    manager().ForceEndExecutingSkill(SupportSkillDefine::EBootType::eContinuously, {Timing::eAlways});
    EXPECT_EQ(always.NowStatus, Status::Activate);
    EXPECT_EQ(begin.NowStatus, Status::Complete);
    manager().ForceEndExecutingSkill(Timing::eAlways);
    EXPECT_EQ(always.NowStatus, Status::Complete);
    // A single payout: being spared paid nothing, and only the real end did.
    EXPECT_EQ(comboPayouts, std::vector<int32_t>{Manager::PosLeader});
}

TEST_F(SupportSkillManagerTest, ItemsWaitForThePlayClockUnlessTheLastBonusRuns) {
    Register(Manager::PosSupport1, Type::ScorePlus, Timing::eTimesByBegin);
    Register(Manager::PosSupport2, Type::FeverPlus, Timing::eBetweenLastBonus);
    // The report is still accepted while the clock stands, but the item waits in the queue and its
    // rate stays off.
    Timer::SetIsTimerUpdate(false);
    manager().UpdateBootConditions(Timing::eTimesByBegin, 0);
    Play(5);
    EXPECT_FLOAT_EQ(AppData::ScoreRiseRate(), 1.0f);
    // Must be set before the next report, which can then start its skill at once although the
    // clock still stands.
    Manager::SetIsLastBonusEnter(true);
    manager().UpdateBootConditions(Timing::eBetweenLastBonus, 0);
    EXPECT_FLOAT_EQ(AppData::FeverRiseRate(), 1.5f);
    Timer::SetIsTimerUpdate(true);
    // One frame with the clock running again is enough to start the item that was waiting.
    Play();
    EXPECT_FLOAT_EQ(AppData::ScoreRiseRate(), 1.2f);
}

TEST_F(SupportSkillManagerTest, DisposeTakesTheRunningRatesOffAndTheNextPlayStartsEmpty) {
    Register(Manager::PosSupport1, Type::ScorePlus, Timing::eTimesByBegin);
    Register(Manager::PosSupport2, Type::ChargeLeader, Timing::eTimesByBegin);
    manager().UpdateBootConditions(Timing::eTimesByBegin, 0);
    // This rate rests at 0 and not at 1, so 0.5 is the whole of the raise.
    EXPECT_FLOAT_EQ(AppData::LeaderUpRate(), 0.5f);
    // AppData outlives the play, so rates still raised here would carry over into the next one.
    manager().Dispose();
    EXPECT_FLOAT_EQ(AppData::ScoreRiseRate(), 1.0f);
    EXPECT_FLOAT_EQ(AppData::LeaderUpRate(), 0.0f);
    EXPECT_TRUE(manager().SkillItems().empty());
    EXPECT_EQ(manager().target, nullptr);
    Play(2);
    manager().UpdateBootConditions(Timing::eTimesByBegin, 0);
    // The two records are the shows of the first boot; neither Dispose nor the report after it
    // adds to them.
    EXPECT_EQ(icons.size(), 2u) << "nothing of the old play shows";
}

}  // namespace SupportSkillManagerTests
}  // namespace
