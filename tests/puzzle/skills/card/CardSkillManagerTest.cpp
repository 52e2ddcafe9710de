/*
 * Plays card skills through their manager, from the events of a play to the bonuses it announces
 * and the readouts that show them. Start puts cards on a team, hands it to the manager and
 * attaches two sets of listeners, one recording each bonus and one feeding the view. Reports such
 * as score or gold only make cards ready and update the totals that ratio bonuses use;
 * HookTrigger, called once a frame, does the granting. Bomb cards are the exception: they are
 * taken when a bomb explodes or when the play ends. A last test runs a seeded random play twice
 * and expects identical bonuses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/locator/SolvaneRootObject.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/skills/CardSkillManager.h"
#include "puzzle/skills/card/CardSkillFixture.h"
#include "puzzle/skills/card/CardSkillValueView.h"
#include "puzzle/view/UICardSkillValue.h"

namespace {
namespace CardSkillManagerTests {

using namespace CardSkillTests;
using Brevant::Scenes::Puzzle::CardSkillManager;
using Brevant::Scenes::Puzzle::CardSkillValueView;
using Brevant::Scenes::Puzzle::UICardSkillValue;
using Brevant::Scenes::Puzzle::XORShiftRandom;
using Bomb = BlockItem::E_BombType;

// One announced bonus: its event and amount.
struct Bonus {
    // The scripted play appends an @ and the frame number, so that comparing two runs also
    // compares their timing.
    std::string event;
    // Wide enough for the 32-bit bonuses as well; the unsigned score is cast to it.
    int64_t amount;
    friend bool operator==(const Bonus&, const Bonus&) = default;
};
using Bonuses = std::vector<Bonus>;

// Lets the test library print readable bonuses when a comparison fails; it is found because it
// shares the namespace of Bonus.
std::ostream& operator<<(std::ostream& out, const Bonus& b) {
    return out << b.event << " " << b.amount;
}

WornCard worn(Trigger condition, int64_t target, Effect kind, Value value, int32_t num, int32_t option = 0,
              int32_t position = 0) {
    return WornCard{position, SkillTerms{condition, target, kind, value, num, option}};
}

class CardSkillManagerTest : public CardSkillFixture {
protected:
    // The manager of a play of the team, with every bonus recorded and shown in the HUD's readouts.
    CardSkillManager& Start(const std::vector<WornCard>& cards) {
        CardSkillManager& manager = *CardSkillManager::InitInstance();
        manager.InitData(&Wear(cards));
        Listen(manager);
        return manager;
    }

    void Listen(CardSkillManager& manager) {
        // The recorders refer to this fixture, so the manager must not announce anything after the
        // test object is gone.
        manager.OnScorePlus.AddListener([this](uint64_t v) {
            bonuses.push_back({"score", static_cast<int64_t>(v)});
        });
        manager.OnGoldPlus.AddListener([this](int64_t v) { bonuses.push_back({"gold", v}); });
        manager.OnTimePlus.AddListener([this](int32_t v) { bonuses.push_back({"time", v}); });
        manager.OnSkillPlus.AddListener([this](int32_t v) { bonuses.push_back({"skill", v}); });
        manager.OnShowtimePlus.AddListener([this](int32_t v) { bonuses.push_back({"showtime", v}); });
        view = Engine::SceneObject::Create("CardSkillValueView")->AddComponent<CardSkillValueView>();
        view->score = readout("score");
        view->gold = readout("gold");
        view->skillPoint = readout("skillPoint");
        view->showtime = readout("showtime");
        view->playTime = readout("playTime");
        // Called only after all five readouts are assigned and before the view hears its first
        // bonus.
        view->Init();
        manager.OnScorePlus.AddListener({view, &CardSkillValueView::OnScore});
        manager.OnGoldPlus.AddListener({view, &CardSkillValueView::OnGold});
        manager.OnTimePlus.AddListener({view, &CardSkillValueView::OnTime});
        manager.OnSkillPlus.AddListener({view, &CardSkillValueView::OnSkill});
        manager.OnShowtimePlus.AddListener({view, &CardSkillValueView::OnShowtime});
    }

    static UICardSkillValue* readout(const char* name) {
        return Engine::SceneObject::Create(name)->AddComponent<UICardSkillValue>();
    }

    Bonuses bonuses;
    CardSkillValueView* view = nullptr;
};

TEST_F(CardSkillManagerTest, AStartCardGrantsItsScoreAtTheFirstOpenFrameOnceAndTheReadoutShowsIt) {
    CardSkillManager& manager = Start({worn(Trigger::AtStart, 0, Effect::Score, Value::RealNumber, 5000)});
    EXPECT_FALSE(view->score->IsShown()) << "hidden until a bonus";
    manager.HookTrigger(false);
    // A second frame shows that the card is spent and grants nothing more.
    manager.HookTrigger(false);
    EXPECT_EQ(bonuses, (Bonuses{{"score", 5000}}));
    EXPECT_TRUE(view->score->IsShown());
    EXPECT_EQ(view->score->Text(), "5000");
    EXPECT_EQ(view->score->Plays(), 1);
    EXPECT_TRUE(manager.IsBootedCardSkill(1));
}

TEST_F(CardSkillManagerTest, AScoreThresholdGrantsATenthOfTheLastCoinTotalOnce) {
    // Ratios are in thousandths, so 100 is a tenth: 12,349 * 100 / 1000 = 1234.9, which is cut to
    // 1234.
    CardSkillManager& manager = Start({worn(Trigger::GetOverScore, 100000, Effect::Gold, Value::Ratio, 100)});
    // The gold total is reported before the score makes the card ready, because the share is taken
    // of the last total known when it is granted.
    manager.OnUpdateGold(12'349);
    manager.OnUpdateScore(99'999);
    manager.HookTrigger(false);
    EXPECT_TRUE(bonuses.empty());
    manager.OnUpdateScore(100'000);
    manager.HookTrigger(false);
    manager.OnUpdateScore(200'000);
    manager.HookTrigger(false);
    EXPECT_EQ(bonuses, (Bonuses{{"gold", 1'234}}));
    EXPECT_EQ(view->gold->Text(), "1234");
}

TEST_F(CardSkillManagerTest, AShareThatComesToNothingIsSpentWithoutAnEvent) {
    CardSkillManager& manager = Start({worn(Trigger::GetOverScore, 100000, Effect::Gold, Value::Ratio, 100)});
    // A tenth of 9 is 0.9, which is cut to 0. The card is booted all the same, so the later total
    // of 1,000 does not bring the 100 it would have been worth.
    manager.OnUpdateGold(9);
    manager.OnUpdateScore(100'000);
    manager.HookTrigger(false);
    manager.OnUpdateGold(1'000);
    manager.HookTrigger(false);
    manager.OnPlayEnd();
    EXPECT_TRUE(bonuses.empty());
    EXPECT_FALSE(view->gold->IsShown());
    EXPECT_TRUE(manager.IsBootedCardSkill(1));
}

TEST_F(CardSkillManagerTest, ASkillBonusWaitsWhileTheButtonCannotBeUsed) {
    CardSkillManager& manager =
        Start({worn(Trigger::UseSkill, 1, Effect::Skill, Value::RealNumber, 3),
               worn(Trigger::UseSkill, 1, Effect::Time, Value::RealNumber, 1000, 0, 1)});
    // One use makes both cards ready, so any difference between them comes from the flag passed to
    // HookTrigger.
    manager.OnUseSkill();
    manager.HookTrigger(true);
    manager.HookTrigger(true);
    EXPECT_EQ(bonuses, (Bonuses{{"time", 1000}})) << "only the gauge bonus is held back";
    manager.HookTrigger(false);
    manager.HookTrigger(false);
    // A gauge bonus is announced in thousandths: the card's 3 becomes 3000, and the readout
    // divides it back to 3.
    EXPECT_EQ(bonuses, (Bonuses{{"time", 1000}, {"skill", 3000}}));
    EXPECT_EQ(view->skillPoint->Text(), "3");
}

TEST_F(CardSkillManagerTest, ARatioSkillBonusIsTakenOfTheGaugeMaximumLastReported) {
    CardSkillManager& manager = Start({worn(Trigger::AtStart, 0, Effect::Skill, Value::Ratio, 250)});
    // The maximum is already in the gauge's fine unit, so a ratio is not scaled again: 6,000 * 250
    // / 1000 = 1500.
    manager.OnUpdateSkillValueMax(6'000);
    manager.HookTrigger(false);
    EXPECT_EQ(bonuses, (Bonuses{{"skill", 1'500}}));
}

TEST_F(CardSkillManagerTest, ABombCardWidensTheFirstReadyExplosionOnly) {
    CardSkillManager& manager = Start({worn(Trigger::EraseBomb, 1, Effect::BombRange, Value::Ratio, 500)});
    manager.HookTrigger(false);
    // This call counts the bomb and tells whether a bomb card is ready; the range itself is only
    // added by HookTriggerOnEraseBomb.
    ASSERT_TRUE(manager.BeforeExplodeBomb(Bomb::eNormal));
    manager.HookTrigger(false);
    EXPECT_FALSE(manager.IsBootedCardSkill(1)) << "the frame check leaves bomb cards to the bomb";
    // A start value of -1 proves that the call writes the result.
    float added = -1.0f;
    manager.HookTriggerOnEraseBomb(190.0f, added);
    // A ratio of 500 thousandths of the radius 190 adds 95.
    EXPECT_FLOAT_EQ(added, 95.0f);
    EXPECT_TRUE(manager.IsBootedCardSkill(1));
    EXPECT_FALSE(manager.BeforeExplodeBomb(Bomb::eNormal)) << "later bombs are not widened";
    // With no card left the result is set to 0, so the 95 from the earlier bomb is not carried
    // over.
    manager.HookTriggerOnEraseBomb(190.0f, added);
    EXPECT_FLOAT_EQ(added, 0.0f);
    EXPECT_TRUE(bonuses.empty());
}

TEST_F(CardSkillManagerTest, ARangeWaitsForABombCardAndOtherEffectsOfABombCardComeWithTheNextFrame) {
    CardSkillManager& manager =
        Start({worn(Trigger::AtStart, 0, Effect::BombRange, Value::Ratio, 200),
               worn(Trigger::EraseBomb, 1, Effect::Score, Value::RealNumber, 700, 2)});
    manager.HookTrigger(false);
    // The card counts as booted although no explosion has used its range yet.
    EXPECT_TRUE(manager.IsBootedCardSkill(1));
    EXPECT_FALSE(manager.BeforeExplodeBomb(Bomb::eNormal)) << "option 2 counts coin bombs only";
    ASSERT_TRUE(manager.BeforeExplodeBomb(Bomb::eCoin));
    // An induced explosion boots the bomb card but holds its score back; the bonus is announced by
    // the next HookTrigger.
    manager.HookTriggerOnCausingBomb();
    EXPECT_TRUE(manager.IsBootedCardSkill(2));
    EXPECT_TRUE(bonuses.empty());
    manager.HookTrigger(false);
    EXPECT_EQ(bonuses, (Bonuses{{"score", 700}}));
    // The waiting range is granted only by an explosion of the board that meets a ready bomb card, and
    // the one bomb card has been spent by the induced explosion.
    EXPECT_FALSE(manager.BeforeExplodeBomb(Bomb::eCoin));
    EXPECT_EQ(bonuses.size(), 1u);
}

TEST_F(CardSkillManagerTest, TimeAndShowtimeBonusesReadInSecondsAndPercent) {
    CardSkillManager& manager =
        Start({worn(Trigger::RemainingTime, 30, Effect::Time, Value::RealNumber, 2500),
               worn(Trigger::StartOnShowtime, 1, Effect::ShowTime, Value::Ratio, 100)});
    manager.OnUpdateTime(30.1f);
    manager.HookTrigger(false);
    EXPECT_TRUE(bonuses.empty()) << "30.1 s left is still 31";
    manager.OnUpdateTime(30.0f);
    manager.HookTrigger(false);
    manager.OnStartShowTime();
    manager.HookTrigger(false);
    // Time is announced in milliseconds and read in seconds, 2500 as 2.5; the showtime bonus is in
    // thousandths, so 100 reads as 10%.
    EXPECT_EQ(bonuses, (Bonuses{{"time", 2500}, {"showtime", 100}}));
    EXPECT_EQ(view->playTime->Text(), "2.5");
    EXPECT_EQ(view->showtime->Text(), "10%");
}

TEST_F(CardSkillManagerTest, AnEndCardIsGrantedByThePlaysEndOnlyWithEveryCardStillReady) {
    CardSkillManager& manager =
        Start({worn(Trigger::AtEnd, 0, Effect::Score, Value::Ratio, 100),
               worn(Trigger::EraseBomb, 1, Effect::Gold, Value::RealNumber, 40, 0, 1),
               worn(Trigger::GetOverCombo, 99, Effect::Time, Value::RealNumber, 1000, 0, 2)});
    manager.OnUpdateScore(12'340);
    manager.HookTrigger(false);
    // The result is not needed: the bomb only has to make card 2 ready, and with no explosion call
    // after it the card waits for the end.
    manager.BeforeExplodeBomb(Bomb::eScore);
    manager.HookTrigger(false);
    EXPECT_TRUE(bonuses.empty());
    manager.OnPlayEnd();
    // A tenth of the last score, 12,340, is 1234. The gold of card 2 comes along because the end
    // also grants cards that were ready but not yet taken.
    EXPECT_EQ(bonuses, (Bonuses{{"score", 1'234}, {"gold", 40}})) << "the unmet combo card never fires";
    EXPECT_TRUE(manager.IsBootedCardSkill(1));
    EXPECT_TRUE(manager.IsBootedCardSkill(2));
    EXPECT_FALSE(manager.IsBootedCardSkill(3));
    // The team has only three cards; an unknown id is simply not booted.
    EXPECT_FALSE(manager.IsBootedCardSkill(4));
}

TEST_F(CardSkillManagerTest, BonusesOfOneFrameComeInTheirFixedOrder) {
    // The cards are worn in the reverse of the expected order, so the result cannot come from the
    // order of the cards.
    CardSkillManager& manager = Start({worn(Trigger::AtStart, 0, Effect::ShowTime, Value::Ratio, 50),
                                       worn(Trigger::AtStart, 0, Effect::Skill, Value::RealNumber, 1),
                                       worn(Trigger::AtStart, 0, Effect::Time, Value::RealNumber, 500),
                                       worn(Trigger::AtStart, 0, Effect::Gold, Value::RealNumber, 30),
                                       worn(Trigger::AtStart, 0, Effect::Score, Value::RealNumber, 20)});
    manager.HookTrigger(false);
    EXPECT_EQ(bonuses,
              (Bonuses{{"score", 20}, {"gold", 30}, {"time", 500}, {"skill", 1000}, {"showtime", 50}}));
}

TEST_F(CardSkillManagerTest, DisposeDropsTheListenersAndTheNextPlayGetsANewManager) {
    CardSkillManager& manager = Start({worn(Trigger::AtStart, 0, Effect::Score, Value::RealNumber, 10)});
    // This reference turns false once the manager is destroyed, which a plain pointer could not
    // show.
    Engine::Ref<CardSkillManager> first = &manager;
    EXPECT_EQ(manager.GetSceneObject(), Solvane::Common::SolvaneRootObject::Instance()->GetSceneObject());
    manager.Dispose();
    EXPECT_TRUE(manager.OnScorePlus.Listener().empty());
    // Calls after Dispose must still be possible within this frame, because the object is gone
    // only after the next one.
    manager.HookTrigger(false);
    EXPECT_FALSE(manager.IsBootedCardSkill(1));
    Frames(1);
    EXPECT_FALSE(first);

    Engine::Ref<CardSkillManager> next = CardSkillManager::InitInstance();
    ASSERT_TRUE(next);
    EXPECT_EQ(next, CardSkillManager::Instance());
    // InitData has not been called on this manager, so it has no team to grant from.
    next->HookTrigger(false);
    next->OnPlayEnd();
    float added = 1.0f;
    next->HookTriggerOnEraseBomb(100.0f, added);
    EXPECT_FLOAT_EQ(added, 0.0f) << "a manager without a team grants nothing";
    EXPECT_TRUE(bonuses.empty());
}

// A scripted minute of play, drawn from the play's generator.
Bonuses scriptedPlay(CardSkillManager& manager, const Unit& team) {
    // The listeners below hold references to this list and to the frame counter, so the manager
    // must not announce anything after this function returns.
    Bonuses fired;
    manager.InitData(&team);
    // Declared ahead of the loop because the listeners read it. After the loop it is 3600, so
    // bonuses granted by the end of the play are tagged with that number.
    int32_t frame = 0;
    manager.OnScorePlus.AddListener([&](uint64_t v) {
        fired.push_back({"score@" + std::to_string(frame), static_cast<int64_t>(v)});
    });
    manager.OnGoldPlus.AddListener([&](int64_t v) { fired.push_back({"gold@" + std::to_string(frame), v}); });
    manager.OnTimePlus.AddListener([&](int32_t v) { fired.push_back({"time@" + std::to_string(frame), v}); });
    manager.OnSkillPlus.AddListener([&](int32_t v) {
        fired.push_back({"skill@" + std::to_string(frame), v});
    });
    manager.OnShowtimePlus.AddListener([&](int32_t v) {
        fired.push_back({"showtime@" + std::to_string(frame), v});
    });
    // Both plays restart the generator at the same point; without this the second would go on from
    // where the first stopped.
    XORShiftRandom::SetSeed();
    uint64_t score = 0;
    int64_t gold = 0;
    int32_t combo = 0;
    for (frame = 0; frame < 3600; ++frame) {
        // Counts down from 60 seconds, so a card for 10 seconds left becomes ready at frame 3000.
        manager.OnUpdateTime(60.0f - static_cast<float>(frame) / 60.0f);
        if (XORShiftRandom::GetRandom(0, 20) == 0) {
            const int32_t size = XORShiftRandom::GetRandom(2, 30);
            score += static_cast<uint64_t>(size) * 100;
            gold += size / 3;
            combo = XORShiftRandom::GetRandom(0, 4) == 0 ? 0 : combo + 1;
            manager.OnEraseChain(size);
            manager.OnUpdateScore(score);
            manager.OnUpdateGold(gold);
            // A broken combo of 0 is not reported as a combo.
            if (combo > 0) {
                manager.OnUpdateCombo(combo);
            }
        }
        if (XORShiftRandom::GetRandom(0, 400) == 0) {
            manager.OnStartShowTime();
        }
        if (XORShiftRandom::GetRandom(0, 300) == 0) {
            manager.OnUseSkill();
        }
        if (XORShiftRandom::GetRandom(0, 150) == 0) {
            float added = 0.0f;
            // The bomb's kind is drawn whether or not a card is ready, so the sequence of random
            // numbers does not depend on the cards.
            if (manager.BeforeExplodeBomb(static_cast<Bomb>(XORShiftRandom::GetRandom(1, 5)))) {
                manager.HookTriggerOnEraseBomb(190.0f, added);
            }
            if (added > 0.0f) {
                // A widened explosion has no listener of its own, so it is recorded by hand.
                fired.push_back({"range@" + std::to_string(frame), static_cast<int64_t>(added)});
            }
        }
        // The flag is drawn anew each frame, so a ready gauge bonus may have to wait for a later
        // one.
        manager.HookTrigger(XORShiftRandom::GetRandom(0, 10) == 0);
    }
    manager.OnPlayEnd();
    return fired;
}

TEST_F(CardSkillManagerTest, APlayWithTheSameSeedFiresTheSameCardsInTheSameFrames) {
    // Worn only once, since Wear appends to the team; both plays read the same cards.
    const Unit& team = Wear({worn(Trigger::GetOverScore, 50'000, Effect::Score, Value::Ratio, 100),
                             worn(Trigger::EraseChain, 2, Effect::Time, Value::RealNumber, 2000, 3),
                             worn(Trigger::EraseBomb, 3, Effect::BombRange, Value::Ratio, 300),
                             worn(Trigger::GetOverCombo, 8, Effect::Gold, Value::RealNumber, 500, 0, 1),
                             worn(Trigger::StartOnShowtime, 2, Effect::ShowTime, Value::Ratio, 100, 0, 1),
                             worn(Trigger::UseSkill, 1, Effect::Skill, Value::RealNumber, 2, 0, 1),
                             worn(Trigger::RemainingTime, 10, Effect::Score, Value::RealNumber, 1000, 0, 2),
                             worn(Trigger::GetOverGold, 300, Effect::Gold, Value::Ratio, 50, 0, 2),
                             worn(Trigger::AtEnd, 0, Effect::Score, Value::Ratio, 10, 0, 2)});
    CardSkillManager& first = *CardSkillManager::InitInstance();
    const Bonuses once = scriptedPlay(first, team);
    first.Dispose();
    // A disposed manager is destroyed within the next frame, so the second play starts with a new
    // one and no booted cards.
    Frames(1);
    CardSkillManager& second = *CardSkillManager::InitInstance();
    const Bonuses twice = scriptedPlay(second, team);
    EXPECT_EQ(once, twice);
    // Two empty lists would also be equal, so a minimum number of bonuses is required.
    EXPECT_GE(once.size(), 6u) << ::testing::PrintToString(once);
}

}  // namespace CardSkillManagerTests
}  // namespace
