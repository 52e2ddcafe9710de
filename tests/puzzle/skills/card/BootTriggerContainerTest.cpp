/*
 * Checks when card skills become ready and how they are handed out, first on single triggers and
 * then on a container built from a team's cards. Events such as a score report or an erased group
 * go into the container, which moves waiting triggers to ready; popping the ready card ids books
 * those cards, so each comes out once. Card ids are 1, 2 and so on in the order the cards are
 * listed, which is how the expected lists are to be read. Most checks pop as they go, so the order
 * of the steps matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "puzzle/skills/card/BootTriggerContainer.h"
#include "puzzle/skills/card/BootTriggerKinds.h"
#include "puzzle/skills/card/CardSkillFixture.h"

namespace {
namespace BootTriggerTests {

using namespace CardSkillTests;
using Brevant::Scenes::Puzzle::BootTriggerContainer;
using Ids = std::vector<int32_t>;
using Bomb = BlockItem::E_BombType;
using Piece = BlockItem::EBlockType;
using Status = BootTrigger::BootStatus;

// The effect is the same for every card, because these tests look only at the condition that fires
// it.
WornCard card(Trigger condition, int64_t target, int32_t option = 0, int32_t position = 0) {
    return WornCard{position, SkillTerms{condition, target, Effect::Score, Value::RealNumber, 100, option}};
}

class BootTriggerContainerTest : public CardSkillFixture {
protected:
    // Call this once per test: Wear appends to the same team each time, so a second call would
    // keep the earlier cards and repeat their ids.
    BootTriggerContainer& Make(const std::vector<WornCard>& cards) {
        container.emplace(&Wear(cards));
        return *container;
    }
    // Popping books the cards, so asking again gives an empty list. A missing result is flattened
    // to an empty list too; a test that must tell them apart calls the container itself.
    Ids Ready(Trigger type) { return container->PopStandbyUesrCardIds(type).value_or(Ids{}); }

    std::optional<BootTriggerContainer> container;
};

TEST(BootTriggerGenerate, EachConditionGetsItsKindAndAnythingElseNeverFires) {
    struct Case {
        int32_t condition;
        Trigger type;
        bool always;
    };
    const Case cases[] = {{1, Trigger::AtStart, true},      {2, Trigger::RemainingTime, false},
                          {3, Trigger::AtEnd, true},        {4, Trigger::GetOverScore, false},
                          {5, Trigger::GetOverGold, false}, {6, Trigger::GetOverCombo, false},
                          {7, Trigger::UseSkill, false},    {8, Trigger::StartOnShowtime, false},
                          {9, Trigger::EraseBomb, false},   {10, Trigger::EraseChain, false},
                          {11, Trigger::EraseKibbo, false}, {0, Trigger::Empty, false},
                          {12, Trigger::Empty, false},      {-1, Trigger::Empty, false}};
    for (const Case& c : cases) {
        auto row = std::make_shared<Row>();
        row->conditionType = c.condition;
        // A target of 0 would make counting kinds ready without any event, so 1 keeps them
        // waiting.
        row->conditionTarget = 1;
        const auto trigger = BootTrigger::Generate(7, row, {});
        EXPECT_EQ(trigger->Type(), c.type) << c.condition;
        EXPECT_EQ(trigger->IsAlways(), c.always) << c.condition;
        const bool empty = c.type == Trigger::Empty;
        // Read before GetReady, since even a kind that is ready at once still shows Wait until it
        // is asked.
        EXPECT_EQ(trigger->Status(), empty ? Status::Empty : Status::Wait) << c.condition;
        EXPECT_EQ(trigger->UserCardId(), empty ? BootTrigger::NoCardId : 7) << c.condition;
        EXPECT_EQ(trigger->GetReady(), c.always) << c.condition;
    }
    // A missing row is accepted and gives the same empty trigger as an unknown condition number.
    const auto withoutRow = BootTrigger::Generate(7, nullptr, {});
    EXPECT_EQ(withoutRow->Status(), Status::Empty);
    EXPECT_FALSE(withoutRow->GetReady());
    EXPECT_EQ(BootTrigger::FromUserCard(nullptr, {})->UserCardId(), std::numeric_limits<int32_t>::min());
}

TEST(BootTriggerGenerate, OnlyAReadyTriggerIsBootedAndABootedOneStaysSo) {
    auto row = std::make_shared<Row>();
    row->conditionType = static_cast<int32_t>(Trigger::UseSkill);
    row->conditionTarget = 1;
    const auto trigger = BootTrigger::Generate(3, row, {});
    trigger->OnBooted();
    EXPECT_EQ(trigger->Status(), Status::Wait) << "a waiting trigger is not booted";
    // Update belongs to the concrete kind, and the cast is valid only because the row's condition
    // is UseSkill.
    static_cast<BootTrigger::UesSkil&>(*trigger).Update();
    EXPECT_TRUE(trigger->GetReady());
    trigger->OnBooted();
    EXPECT_EQ(trigger->Status(), Status::Booted);
    // The count now exceeds the target of 1, but a booted trigger stays booted.
    static_cast<BootTrigger::UesSkil&>(*trigger).Update();
    EXPECT_FALSE(trigger->GetReady()) << "never promoted again";
    EXPECT_EQ(trigger->Status(), Status::Booted);
}

TEST_F(BootTriggerContainerTest, RemainingTimeCountsTheNextWholeSecondAndWaitsForTheFirstReport) {
    Make({card(Trigger::RemainingTime, 30), card(Trigger::RemainingTime, 29)});
    EXPECT_FALSE(container->HasStandby()) << "no time reported yet";
    container->OnUpdateTime(30.1f);
    EXPECT_FALSE(container->HasStandby()) << "30.1 s counts as 31";
    container->OnUpdateTime(30.0f);
    EXPECT_EQ(Ready(Trigger::RemainingTime), (Ids{1}));
    // The seconds left are rounded up: 29.2 gives 30, which meets a target of 30 but not one of
    // 29.
    container->OnUpdateTime(29.2f);
    EXPECT_FALSE(container->HasStandby()) << "29.2 s counts as 30, above the second card's 29";
    container->OnUpdateTime(29.0f);
    EXPECT_EQ(Ready(Trigger::RemainingTime), (Ids{2}));
}

TEST_F(BootTriggerContainerTest, ThresholdsKeepTheHighestReportAtItsFullWidth) {
    // 5,000,000,000 does not fit in 32 bits, so the gold target would be cut short if it were
    // narrowed on the way.
    Make({card(Trigger::GetOverScore, 100000), card(Trigger::GetOverGold, 5'000'000'000),
          card(Trigger::GetOverCombo, 10), card(Trigger::GetOverCombo, 5'000'000'000)});
    container->OnUpdateScore(99999);
    container->OnUpdateGold(4'999'999'999);
    container->OnUpdateCombo(9);
    EXPECT_FALSE(container->HasStandby());

    container->OnUpdateScore(100000);
    // The lower report arrives before anything is popped, so the card is ready only if the highest
    // value is kept.
    container->OnUpdateScore(5);
    container->OnUpdateGold(5'000'000'000);
    container->OnUpdateGold(-1);
    // The largest combo, 2,147,483,647, meets the target of 10 but stays below card 4's
    // 5,000,000,000.
    container->OnUpdateCombo(std::numeric_limits<int32_t>::max());
    container->OnUpdateCombo(0);
    EXPECT_EQ(container->PopStandbyUesrCardIds(), (Ids{1, 2, 3}))
        << "a lower later report keeps the highest; a combo never reaches a target past 32 bits";
}

TEST_F(BootTriggerContainerTest, AScoreTargetOfZeroIsMetByAnyReportEvenZero) {
    Make({card(Trigger::GetOverScore, 0)});
    container->OnUpdateScore(0);
    EXPECT_EQ(Ready(Trigger::GetOverScore), (Ids{1}));
}

TEST_F(BootTriggerContainerTest, CountTriggersCountTheirOwnEventsOnly) {
    Make({card(Trigger::UseSkill, 2), card(Trigger::StartOnShowtime, 1), card(Trigger::StartOnShowtime, 0)});
    container->OnUseSkill();
    EXPECT_EQ(Ready(Trigger::UseSkill), Ids{});
    // Popping card 3 here matters: the next call can then return true only because card 2 became
    // ready.
    EXPECT_EQ(Ready(Trigger::StartOnShowtime), (Ids{3})) << "a target of 0 is ready before any event";
    EXPECT_TRUE(container->OnStartShowTime());
    container->OnUseSkill();
    EXPECT_EQ(container->PopStandbyUesrCardIds(), (Ids{1, 2}));
    EXPECT_FALSE(container->OnStartShowTime()) << "every showtime card is booted";
}

TEST_F(BootTriggerContainerTest, ChainOptionsCountGroupsFromTheirSizeAndOthersNever) {
    // Options 1 to 4 and two that name no size.
    Make({card(Trigger::EraseChain, 1, 1), card(Trigger::EraseChain, 1, 2), card(Trigger::EraseChain, 1, 3),
          card(Trigger::EraseChain, 1, 4), card(Trigger::EraseChain, 1, 0), card(Trigger::EraseChain, 1, 5)});
    struct Step {
        int32_t size;
        Ids ready;
    };
    // Each size is tried on cards still unbooted. 20 is enough for options 1 and 2; option 3
    // starts exactly at 21 and option 4 at 26, as 20 and 25 show. Options 0 and 5 do not fire even
    // at 100000.
    const Step steps[] = {{10, {}}, {20, {1, 2}}, {21, {3}}, {25, {}}, {26, {4}}, {100000, {}}};
    for (const Step& step : steps) {
        container->OnEraseChain(step.size);
        EXPECT_EQ(Ready(Trigger::EraseChain), step.ready) << step.size;
    }
}

TEST_F(BootTriggerContainerTest, BombOptionsCountTheirKindOfBombAndNoTargetEvery) {
    Make({card(Trigger::EraseBomb, 1, 0), card(Trigger::EraseBomb, 1, 1), card(Trigger::EraseBomb, 1, 2),
          card(Trigger::EraseBomb, 1, 3), card(Trigger::EraseBomb, 1, 4), card(Trigger::EraseBomb, 1, 5)});
    struct Step {
        Bomb bomb;
        bool ready;
        Ids ids;
    };
    // Card 1 has option 0 and goes with the first bomb of any kind. Options 1 to 4 stand for
    // normal, coin, time and score bombs, and card 6 with option 5 stays out. The second coin bomb
    // finds its cards booted and returns false.
    const Step steps[] = {{Bomb::eCoin, true, {1, 3}}, {Bomb::eTime, true, {4}}, {Bomb::eScore, true, {5}},
                          {Bomb::eNormal, true, {2}},  {Bomb::eNon, false, {}},  {Bomb::eCoin, false, {}}};
    for (const Step& step : steps) {
        EXPECT_EQ(container->BeforeExplodeBomb(step.bomb), step.ready) << static_cast<int>(step.bomb);
        EXPECT_EQ(Ready(Trigger::EraseBomb), step.ids) << static_cast<int>(step.bomb);
    }
}

TEST_F(BootTriggerContainerTest, MemberFilterCountsThatMembersPiecesButNeverBombsOrMacarons) {
    // Option 2 counts support 1's pieces, option 0 any member's and option 1 the leader's, so five
    // leader pieces meet cards 2 and 3 and add nothing to card 1.
    Make({card(Trigger::EraseKibbo, 5, 2), card(Trigger::EraseKibbo, 5, 0), card(Trigger::EraseKibbo, 3, 1)});
    container->OnEraseKibbo(Group(kLeaderMember, 5));
    EXPECT_EQ(Ready(Trigger::EraseKibbo), (Ids{2, 3})) << "any member's group counts its size";

    container->OnEraseKibbo(Group(kSupport1Member, 4));
    container->OnEraseKibbo(*Piece(kSupport1Member, Piece::eBomb));
    container->OnEraseKibbo(std::vector<BlockItem*>{Piece(kSupport1Member, Piece::eMacaron)});
    // A group led by a bomb adds nothing for the member: had its normal piece counted, the total
    // would be 5 and card 1 ready.
    container->OnEraseKibbo(
        std::vector<BlockItem*>{Piece(kSupport1Member, Piece::eBomb), Piece(kSupport1Member)});
    container->OnEraseKibbo(std::vector<BlockItem*>{});
    EXPECT_FALSE(container->HasStandby()) << "4 of support 1's pieces so far";

    // A group that links across members counts piece by piece.
    container->OnEraseKibbo(std::vector<BlockItem*>{Piece(kLeaderMember, Piece::eNormal, true),
                                                    Piece(kSupport1Member), Piece(kSupport2Member)});
    // Only one of the three linked pieces is support 1's, which takes the count from 4 to 5.
    EXPECT_EQ(Ready(Trigger::EraseKibbo), (Ids{1}));
}

TEST_F(BootTriggerContainerTest, AnyMemberCountsBombsButNoMacarons) {
    Make({card(Trigger::EraseKibbo, 2, 0)});
    container->OnEraseKibbo(*Piece(kLeaderMember, Piece::eMacaron));
    // The link across members makes no difference for macarons; either of these groups would
    // otherwise meet the target of 2.
    container->OnEraseKibbo(std::vector<BlockItem*>{Piece(kLeaderMember, Piece::eMacaron, true),
                                                    Piece(kLeaderMember, Piece::eMacaron, true)});
    EXPECT_FALSE(container->HasStandby());
    container->OnEraseKibbo(*Piece(kSupport2Member, Piece::eBomb));
    container->OnEraseKibbo(*Piece(kSupport2Member, Piece::eBomb));
    EXPECT_EQ(Ready(Trigger::EraseKibbo), (Ids{1}));
}

TEST_F(BootTriggerContainerTest, HandOutFollowsTheTeamsCardOrderAndBooksEachCardOnce) {
    // In team order the cards are 2, 3 and 4 for the leader, 5 for support 1 and 1 for support 2.
    // Card 2 has no skill and accounts for key 0.
    Make({card(Trigger::AtStart, 0, 0, 2), WornCard{0, std::nullopt}, card(Trigger::AtEnd, 0, 0, 0),
          card(Trigger::AtStart, 0, 0, 0), card(Trigger::AtStart, 0, 0, 1)});
    EXPECT_EQ(container->keys(), (std::vector<int32_t>{0, 3, 1})) << "leader's cards first, kinds as met";

    // End cards count as ready from the start, so they must be left out until the play is over.
    const Trigger excludes[] = {Trigger::AtEnd};
    EXPECT_TRUE(container->HasStandby(excludes));
    EXPECT_EQ(container->PopStandbyUesrCardIds(excludes), (Ids{4, 5, 1}));
    EXPECT_EQ(container->PopStandbyUesrCardIds(excludes), Ids{});
    EXPECT_FALSE(container->HasStandby(excludes)) << "the card without a skill never fires";
    // Asking for one kind gives no value both when its cards are all booted and when the team has
    // none, whereas the excluding form gives an empty list.
    EXPECT_EQ(container->PopStandbyUesrCardIds(Trigger::AtStart), std::nullopt);
    EXPECT_EQ(container->PopStandbyUesrCardIds(Trigger::UseSkill), std::nullopt);

    EXPECT_TRUE(container->OnPuzzleEnd());
    EXPECT_EQ(container->PopStandbyUesrCardIds(), (Ids{3}));
    for (const int32_t id : {1, 3, 4, 5}) {
        EXPECT_TRUE(container->IsBooted(id)) << id;
    }
    EXPECT_FALSE(container->IsBooted(2));

    container->Dispose();
    EXPECT_FALSE(container->IsBooted(1));
    EXPECT_FALSE(container->HasStandby());
}

TEST_F(BootTriggerContainerTest, EventsReachNoTriggerThatWatchesNothing) {
    // An AtStart card whose row threshold would never be met by events is still ready at once.
    Make({card(Trigger::AtStart, 1'000'000)});
    container->OnUpdateScore(0);
    container->OnUseSkill();
    EXPECT_EQ(container->PopStandbyUesrCardIds(), (Ids{1}));
}

TEST(BootTriggerContainerWithoutTeam, HoldsNothing) {
    // A null team is accepted: events pass without effect and each query reports nothing ready.
    BootTriggerContainer container(nullptr);
    container.OnUpdateScore(1);
    EXPECT_FALSE(container.HasStandby());
    EXPECT_TRUE(container.PopStandbyUesrCardIds().empty());
    EXPECT_FALSE(container.OnPuzzleEnd());
    EXPECT_FALSE(container.IsBooted(1));
}

}  // namespace BootTriggerTests
}  // namespace
