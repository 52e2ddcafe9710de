/*
 * Tests strengthening a card, from the choice to the result show. CardStrengthSelection keeps the
 * base and either material cards or tickets, and its preview turns their experience into a level,
 * a gauge and a score. After the server's answer, setAfterCardData updates the owned cards, and
 * AfterStrengthened then clears the materials but keeps the base. The preview arithmetic, the long
 * press on the ticket buttons and the timed result show are tested on their own, without the
 * selection.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "CardGrowthFixture.h"
#include "scenes/cards/strength/CardStrengthAnswer.h"
#include "scenes/cards/strength/CardStrengthPreview.h"
#include "scenes/cards/strength/CardStrengthResultRoutine.h"
#include "scenes/cards/strength/CardStrengthSelection.h"
#include "scenes/cards/strength/TicketLongPress.h"

namespace CardTests {
namespace {

using Brevant::Scenes::Cards::CardStrengthAfterStatus;
using Brevant::Scenes::Cards::CardStrengthPreviewInput;
using Brevant::Scenes::Cards::CardStrengthSelection;
using Brevant::Scenes::Cards::TicketLongPress;
using StrengthTap = CardStrengthSelection::Tap;

// The worked tables without the session: cap 40 at rarity 1, levels 2 and 3 needing 100 and 200.
struct PreviewCase {
    const char* name;
    std::int32_t level, experience, rarity;
    std::vector<std::int32_t> materials;
    std::int32_t tickets;
    std::vector<std::int32_t> needs;  // by position, level 1's first
    std::int32_t expectLevel;
    float expectRate;
    bool expectMax;
};

TEST(CardStrengthPreviewTest, LevelsGaugeAndCapFollowTheTablesByPosition) {
    const std::vector<PreviewCase> cases{
        {"30 + 150 reaches level 2 with 80 of 200", 1, 30, 1, {1}, 0, {0, 100, 200, 300}, 2, 0.4f, false},
        {"an exact threshold is the next level, empty", 1, 0, 1, {}, 1, {0, 100, 200, 300}, 2, 0.0f, false},
        {"past the cap: cap, full, flagged", 1, 0, 2, {2, 2}, 0, {0, 100, 200, 300}, 3, 1.0f, true},
        {"a base at its cap stays there", 3, 0, 2, {}, 0, {0, 100, 200, 300}, 3, 1.0f, true},
        {"a short table ends the climb as a cap", 1, 0, 1, {1, 1, 1, 1}, 0, {0, 100, 200}, 3, 1.0f, true},
        {"a row needing nothing is passed", 1, 10, 1, {}, 0, {0, 0, 200, 300}, 2, 0.05f, false},
        {"a rarity without a row grows no further", 4, 0, 9, {1}, 0, {0, 100, 200, 300}, 4, 1.0f, true},
    };
    // Each triple is rarity, level cap and the experience a material of that rarity gives. Rarity
    // 9 is left out on purpose for the last case.
    CardStrengthPreviewInput::RarityRows rarities;
    for (const auto& [rarity, cap, gives] : std::vector<std::array<std::int32_t, 3>>{{1, 40, 150}, {2, 3, 500}}) {
        rarities.emplace_back();
        rarities.back().cardRarityMstId = rarity;
        rarities.back().maxLevel = cap;
        rarities.back().incExperience = gives;
    }
    for (const PreviewCase& c : cases) {
        CardStrengthPreviewInput::ExperienceRows rows;
        for (std::size_t p = 0; p < c.needs.size(); ++p) {
            rows.emplace_back();
            rows.back().level = static_cast<std::int32_t>(p) + 1;
            rows.back().experience = c.needs[p];
            rows.back().scoreGrowthRate = 1000;
        }
        CardStrengthPreviewInput input;
        input.baseLevel = c.level;
        input.baseExperience = c.experience;
        input.baseRarity = c.rarity;
        input.baseCardScore = 2468;
        input.materialRarities = c.materials;
        input.useTicket = c.tickets;
        input.strengthItemExp = 100;
        // The input holds only pointers to the tables, so both vectors have to outlive the
        // getAfterStatus call.
        input.rarities = &rarities;
        input.experiences = &rows;
        const CardStrengthAfterStatus status = getAfterStatus(input);
        EXPECT_EQ(status.level, c.expectLevel) << c.name;
        EXPECT_FLOAT_EQ(status.experienceRate, c.expectRate) << c.name;
        EXPECT_EQ(status.isAfterLevelMax, c.expectMax) << c.name;
    }
}

// The rate is in thousandths, and the result is score * rate / 1000 rounded down.
TEST(CardStrengthPreviewTest, TheScoreIsFlooredExactlyAtEveryMagnitude) {
    EXPECT_EQ(Brevant::Scenes::Cards::ScoreAtGrowthRate(2468, 1000), 2468);
    EXPECT_EQ(Brevant::Scenes::Cards::ScoreAtGrowthRate(2468, 1005), 2480) << "2480.34 floored";
    EXPECT_EQ(Brevant::Scenes::Cards::ScoreAtGrowthRate(1234, 1500), 1851);
    // The quotient, 3,998,000,000, does not fit 32 bits either, so the result stops at the largest
    // value.
    EXPECT_EQ(Brevant::Scenes::Cards::ScoreAtGrowthRate(2'000'000'000, 1999), INT32_MAX)
        << "a product past 32 bits does not wrap";
    // Here only the product, 3,998,000,000, passes 32 bits; the quotient fits and must come out
    // exact.
    EXPECT_EQ(Brevant::Scenes::Cards::ScoreAtGrowthRate(2'000'000, 1999), 3'998'000) << "nor loses digits";
    // This is 2^24 + 1, the first whole number a 32-bit float cannot hold.
    EXPECT_EQ(Brevant::Scenes::Cards::ScoreAtGrowthRate(16'777'217, 1000), 16'777'217) << "no float rounding";
}

// Step returns how many steps are due for the time passed, and PointerUp tells whether the release
// counts as a tap. A caller has to act on both, or short taps would be lost.
TEST(TicketLongPressTest, AHoldStepsAtTheThresholdThenEveryTenthAndATapStepsOnce) {
    TicketLongPress press(0.5f);
    press.PointerDown(true);
    int steps = 0;
    for (int frame = 0; frame < 24; ++frame) {  // 0.4 s
        steps += press.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(steps, 0) << "nothing before longPressTime";
    for (int frame = 0; frame < 6; ++frame) {  // to 0.5 s
        steps += press.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(steps, 1);
    for (int frame = 0; frame < 30; ++frame) {  // to 1.0 s
        steps += press.Step(1.0f / 60.0f);
    }
    // One step at 0.5 s and five more up to 1.0 s.
    EXPECT_EQ(steps, 6) << "then one each 0.1 s";
    EXPECT_FALSE(press.PointerUp()) << "a release after repeating is no tap";

    press.PointerDown(false);
    EXPECT_FALSE(press.IsPlus());
    // A second press without a release between is ignored, so the direction stays minus.
    press.PointerDown(true);
    EXPECT_FALSE(press.IsPlus()) << "a running press keeps its direction";
    EXPECT_EQ(press.Step(0.2f), 0);
    EXPECT_TRUE(press.PointerUp()) << "released early: one step";
    EXPECT_EQ(press.Step(1.0f), 0) << "nothing after the release";
}

// The routine has no clock of its own and moves on only through Update. The three callbacks write
// to shown, which makes the order of the phases visible.
TEST(CardStrengthResultRoutineTest, SlotsThenBaseThenTheEndOnceAndASkipEndsAtOnce) {
    using Brevant::Scenes::Cards::CardStrengthResultRoutine;
    std::vector<std::string> shown;
    CardStrengthResultRoutine routine({[&shown] { shown.push_back("slots"); },
                                       [&shown](bool up) { shown.push_back(up ? "base+up" : "base"); },
                                       [&shown] { shown.push_back("off"); }});
    int finished = 0;
    routine.PlayAnim([&finished] { ++finished; }, true);
    EXPECT_EQ(shown, (std::vector<std::string>{"slots"}));
    routine.Update(0.29f);
    EXPECT_EQ(shown.size(), 1u) << "the slots light for 0.3 s";
    // 0.29 + 0.02 passes the 0.3 s of the slots. The true given to PlayAnim arrives here as the
    // level-up variant.
    routine.Update(0.02f);
    EXPECT_EQ(shown.back(), "base+up");
    routine.Update(1.1f);
    EXPECT_EQ(finished, 0) << "the base lights for 1.2 s";
    routine.Update(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shown.back(), "off");
    routine.Update(5.0f);
    EXPECT_EQ(finished, 1) << "once";

    shown.clear();
    routine.PlayAnim([&finished] { ++finished; }, false);
    // Skipping while the slots are lit leaves the base out but still runs the off callback and the
    // finish. The counter goes on from the first show, hence 2.
    routine.OnClickSkipAnim();
    EXPECT_TRUE(routine.IsAnimSkip());
    EXPECT_EQ(finished, 2);
    routine.Update(2.0f);
    routine.OnClickSkipAnim();
    EXPECT_EQ(finished, 2) << "a skipped show does not end twice";
    EXPECT_EQ(shown, (std::vector<std::string>{"slots", "off"}));
}

class CardStrengthSelectionTest : public CardGrowthFixture {
protected:
    // The 100 is the experience of one ticket.
    CardStrengthSelection selection{rarities(), experiences(), 100};

    // Looks the entry up afresh, so a test sees the flags as they stand after its latest click. An
    // unknown id records a failure and returns an empty entry, because ASSERT macros cannot be
    // used in a function that returns a value.
    const CardStrengthSelection::Entry& entry(std::int32_t userCardId) const {
        for (const auto& e : selection.Entries()) {
            if (e.card->userCardId == userCardId) {
                return e;
            }
        }
        static const CardStrengthSelection::Entry none;
        ADD_FAILURE() << "no entry " << userCardId;
        return none;
    }
};

TEST_F(CardStrengthSelectionTest, ACappedCardIsMaterialNotBaseAndTeamCardsAreBasesOnly) {
    own(1, 31, 1, 30);  // rarity 1, in a team
    own(2, 32, 3);      // rarity 2 at its cap 3
    own(3, 31);         // in a team
    own(4, 31);
    selection.SetCards(owned(), {1, 3});
    // isCanSelect changes its meaning with the state: before a base is chosen it says whether the
    // card can be the base, afterwards whether it can be a material. So card 2 turns from false to
    // true below, and card 3 can no longer be chosen.
    EXPECT_FALSE(entry(2).isCanSelect) << "capped: no base";
    EXPECT_TRUE(entry(1).isCanSelect && entry(1).isTeam) << "a team card may be the base";

    EXPECT_EQ(selection.OnClickCardList(1), StrengthTap::BaseChosen);
    EXPECT_FALSE(selection.IsItemAreaCovered());
    EXPECT_TRUE(entry(1).isCanSelect && entry(1).isSelectBase);
    EXPECT_TRUE(entry(2).isCanSelect) << "capped: a material";
    EXPECT_FALSE(entry(3).isCanSelect) << "another team card is never material";
    EXPECT_TRUE(entry(3).isTeam);
    EXPECT_EQ(selection.OnClickCardList(3), StrengthTap::Ignored);
    EXPECT_TRUE(selection.Materials().empty());

    // False is the ticket tab, true the card tab.
    selection.OnClickChangeMaterialView(false);
    EXPECT_FALSE(entry(4).isCanSelect) << "the ticket tab takes no card";
    EXPECT_EQ(selection.OnClickCardList(4), StrengthTap::Ignored);
    EXPECT_TRUE(entry(1).isCanSelect) << "but the base may be dropped";
}

TEST_F(CardStrengthSelectionTest, TheWorkedStrengtheningPreviewsThenTakesTheServersRecord) {
    own(1, 31, 1, 30);
    own(2, 31);
    own(3, 31);
    selection.SetCards(owned(), {});
    ASSERT_EQ(selection.OnClickCardList(1), StrengthTap::BaseChosen);
    ASSERT_EQ(selection.OnClickCardList(2), StrengthTap::MaterialAdded);
    const auto preview = selection.Preview();
    ASSERT_TRUE(preview);
    // The base's 30 and the material's 150 make 180: level 2 takes 100 and leaves 80 of 200.
    EXPECT_EQ(preview->level, 2);
    EXPECT_FLOAT_EQ(preview->experienceRate, 0.4f);
    EXPECT_EQ(preview->score, 2480) << "2468 at 1005";
    EXPECT_EQ(entry(2).SelectNo, 1);
    ASSERT_TRUE(selection.BuildConfirmData(""));
    EXPECT_TRUE(selection.IsStrengthInteractable());

    Brevant::Data::TypeMap::CardStrength::BaseCard answer;
    answer.afterLevel = 2;
    answer.afterExperience = 80;
    answer.afterScore = 2480;
    // This has to come before AfterStrengthened, which empties the materials that are passed here.
    const auto outcome = Brevant::Scenes::Cards::setAfterCardData(1, selection.Materials(), answer);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->levelUp);
    EXPECT_EQ(idsOf(owned()), (std::vector<std::int32_t>{3, 1})) << "the base's new record last, the material gone";
    EXPECT_EQ(owned().back()->level, 2);
    EXPECT_FLOAT_EQ(owned().back()->expProgress, 0.4f);

    selection.AfterStrengthened(owned(), {});
    EXPECT_EQ(selection.SelectBaseId(), 1) << "the base stays chosen";
    EXPECT_TRUE(selection.Materials().empty());
    EXPECT_EQ(selection.Mode(), CardStrengthSelection::SelectMode::Material);
}

TEST_F(CardStrengthSelectionTest, AnAnswerWithoutItsCardRecordChangesNothing) {
    own(1, 31);
    own(2, 31);
    int notices = 0;
    // Without an answer the material must not be used up, so card 2 is still owned afterwards.
    EXPECT_FALSE(Brevant::Scenes::Cards::setAfterCardData(1, {2}, std::nullopt, [&notices] { ++notices; }));
    EXPECT_EQ(notices, 1) << "the logout notice";
    EXPECT_EQ(idsOf(owned()), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(CardStrengthSelectionTest, MaterialsRenumberRefuseOnceCappedAndStopAtSix) {
    own(1, 32, 2);  // rarity 2: cap 3, 200 to go
    for (std::int32_t id = 2; id <= 9; ++id) {
        own(id, 33);  // rarity 3 gives 10
    }
    own(10, 32);  // rarity 2 gives 500
    selection.SetCards(owned(), {});
    ASSERT_EQ(selection.OnClickCardList(1), StrengthTap::BaseChosen);
    for (std::int32_t id = 2; id <= 4; ++id) {
        ASSERT_EQ(selection.OnClickCardList(id), StrengthTap::MaterialAdded);
    }
    EXPECT_EQ(selection.OnClickCardList(3), StrengthTap::MaterialRemoved);
    // Removing the second of 2, 3, 4 leaves 2, 4, so card 4 drops from number 3 to 2.
    EXPECT_EQ(entry(4).SelectNo, 2) << "the later material moves up";
    EXPECT_EQ(entry(3).SelectNo, 0);
    for (std::int32_t id = 5; id <= 8; ++id) {
        ASSERT_EQ(selection.OnClickCardList(id), StrengthTap::MaterialAdded);
    }
    EXPECT_EQ(selection.OnClickCardList(9), StrengthTap::Full) << "the seventh does nothing";
    EXPECT_EQ(selection.Materials().size(), 6u);
    // Six materials at 10 make 60 of the 200 needed, so the refusal above comes from the count and
    // not from the cap.
    EXPECT_FALSE(selection.IsAfterLevelMax());

    EXPECT_TRUE(selection.OnClickCardMaterial(8));
    ASSERT_EQ(selection.OnClickCardList(10), StrengthTap::MaterialAdded);
    EXPECT_TRUE(selection.IsAfterLevelMax());
    // Frees a slot, so that the next refusal can only come from the cap: four at 10 and one at 500
    // still make 540.
    EXPECT_TRUE(selection.OnClickCardMaterial(2));
    EXPECT_EQ(selection.OnClickCardList(9), StrengthTap::LevelCapReached) << "capped: CardStrength_0013, nothing added";
    EXPECT_EQ(selection.Materials(), (std::vector<std::int32_t>{4, 5, 6, 7, 10}));
    EXPECT_EQ(selection.OnClickCardList(4), StrengthTap::MaterialRemoved) << "removing still works";

    // Dropping the base drops its materials too and covers the item area again.
    selection.OnClickBase();
    EXPECT_EQ(selection.SelectBaseId(), -1);
    EXPECT_TRUE(selection.Materials().empty());
    EXPECT_TRUE(selection.IsItemAreaCovered());
    EXPECT_FALSE(selection.BuildConfirmData(""));
}

TEST_F(CardStrengthSelectionTest, ACappedBaseTakesOneTicketThenPlusTurnsOffAndTheCapIsWarned) {
    own(1, 32, 2);
    selection.SetCards(owned(), {});
    selection.SetHaveTicket(5);
    ASSERT_EQ(selection.OnClickCardList(1), StrengthTap::BaseChosen);
    selection.OnClickChangeMaterialView(false);
    EXPECT_FALSE(selection.IsItemAreaCovered());
    EXPECT_FALSE(selection.OnClickMinus()) << "nothing to take back";
    EXPECT_TRUE(selection.OnClickPlus());
    EXPECT_TRUE(selection.OnClickPlus());
    EXPECT_TRUE(selection.IsAfterLevelMax()) << "200 reaches the cap";
    // Two of five tickets are used, so plus goes off because of the cap and not for want of
    // tickets. Taking one back leaves 100 of 200 and turns it on again.
    EXPECT_FALSE(selection.IsPlusInteractable());
    EXPECT_FALSE(selection.OnClickPlus());
    EXPECT_TRUE(selection.OnClickMinus());
    EXPECT_TRUE(selection.IsPlusInteractable());

    // Strengthened to the cap, the base stays chosen: one ticket still, then plus is off.
    Brevant::Data::TypeMap::CardStrength::BaseCard answer;
    // Level 3 is the cap of rarity 2, so from here on the base is capped with no ticket chosen.
    answer.afterLevel = 3;
    ASSERT_TRUE(Brevant::Scenes::Cards::setAfterCardData(1, {}, answer));
    selection.SetHaveTicket(4);
    selection.AfterStrengthened(owned(), {});
    EXPECT_EQ(selection.UseTicket(), 0);
    EXPECT_EQ(selection.HaveTicket() - selection.UseTicket(), 4) << "stock less the used, ×0 chosen";
    EXPECT_TRUE(selection.OnClickPlus());
    EXPECT_FALSE(selection.IsPlusInteractable());
    const auto confirm = selection.BuildConfirmData("強化チケット");
    ASSERT_TRUE(confirm);
    EXPECT_FALSE(confirm->isCard);
    EXPECT_EQ(confirm->SelectNum, 1);
    EXPECT_TRUE(confirm->isExpMax);
    EXPECT_EQ(confirm->ItemName, "強化チケット");

    selection.OnClickChangeMaterialView(true);
    EXPECT_EQ(selection.UseTicket(), 0) << "back to cards drops the tickets";
}

TEST_F(CardStrengthSelectionTest, TheConfirmationWarnsOfRareAndRaisedMaterials) {
    own(1, 31);
    own(2, 32);       // rarity 2, untouched
    own(3, 32, 1, 1);  // one experience
    own(4, 33);       // rarity 3
    // Each pair is the material, then whether the rare and the raised warnings are expected.
    // Rarity 3 is rare and 2 is not, and a single point of experience makes a level 1 card count
    // as raised.
    const std::vector<std::pair<std::int32_t, std::pair<bool, bool>>> cases{{2, {false, false}}, {3, {false, true}}, {4, {true, false}}};
    for (const auto& [material, warnings] : cases) {
        // A new selection for each material, so that picks from the case before do not add their
        // warnings.
        CardStrengthSelection picks{rarities(), experiences(), 100};
        picks.SetCards(owned(), {});
        picks.OnClickCardList(1);
        picks.OnClickCardList(material);
        const auto confirm = picks.BuildConfirmData("");
        ASSERT_TRUE(confirm);
        EXPECT_TRUE(confirm->isCard);
        EXPECT_EQ(confirm->isRare, warnings.first) << material;
        EXPECT_EQ(confirm->isStrength, warnings.second) << material;
    }
}

}  // namespace
}  // namespace CardTests
