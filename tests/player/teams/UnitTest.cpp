/*
 * Exercises a team of three members and their card lists, the collection of teams, and the card
 * helpers, working on the shared DataManager. SetUp fills the master tables first, then the owned
 * members and cards, and reroutes the mini messages into a list the tests can read. Teams built
 * from server data point at the owned members themselves but hold copies of the owned cards, so a
 * slot set in a team leaves the owned card alone, while a bonus set on a member is seen through
 * both. Positions are 0 for the leader and 1 and 2 for the supports; slots run from 1 to 3.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "player/DataManager.h"
#include "player/Member.h"
#include "player/Members.h"
#include "player/PlayerRequests.h"
#include "player/cards/CardUtil.h"
#include "player/cards/MissingCardMasterError.h"
#include "player/cards/UserCard.h"
#include "player/teams/Unit.h"
#include "player/teams/Units.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/MemberMstTableExtension.h"
#include "support/TestCatalogs.h"

namespace UnitTests {
namespace {

using namespace Brevant::App::ClientData;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::Record::Card::UserCardDeckData;
using Brevant::Data::TypeMap::Member::ServerMemberData;
using Brevant::Data::TypeMap::Member::ServerTeamData;

constexpr const char* SameBaseText = "同じカードはセットできません";
constexpr const char* FullText = "これ以上カードをセットできません";

ServerTeamData team(std::int32_t teamNo, std::int32_t center, std::int32_t support1, std::int32_t support2) {
    ServerTeamData data;
    data.teamNo = teamNo;
    data.teamName = "team" + std::to_string(teamNo);
    data.centerId = center;
    data.support1Id = support1;
    data.support2Id = support2;
    return data;
}

// Team number, position, slot and owned card id, in that order; the four bare numbers in the tests
// read this way.
UserCardDeckData placement(std::int32_t teamNo, std::int32_t position, std::int32_t slot,
                           std::int32_t userCardId) {
    UserCardDeckData data;
    data.teamNo = teamNo;
    data.positionId = position;
    data.slotId = slot;
    data.userCardId = userCardId;
    return data;
}

std::vector<std::int32_t> idsOf(const Unit::CardList& cards) {
    std::vector<std::int32_t> ids;
    // A missing list reads as an empty one, so these ids do not tell the two apart. The range-for
    // keeps the temporary made by value_or alive for the loop.
    for (const auto& card : cards.value_or(UserCardList{})) {
        ids.push_back(card->userCardId);
    }
    return ids;
}

std::vector<std::int32_t> slotsOf(const Unit::CardList& cards) {
    std::vector<std::int32_t> slots;
    for (const auto& card : cards.value_or(UserCardList{})) {
        slots.push_back(card->slotId);
    }
    return slots;
}

// Owned members 1021, 1031, 1041 (characters 102 to 104, the team) and 1061 (character 106); character
// 107 is not owned and stands in with its school-uniform member 1071. The owned cards:
//   user card | card | base | score | special skill
//   1         | 1    | 5    | 1000  | yes, fits character 102
//   2         | 2    | 6    | 500   | no
//   3         | 3    | 5    | 700   | no (another stage of base 5)
//   4         | 4    | 8    | 100   | yes
//   5, 6      | 5, 6 | 9, 10| 100   | no
class UnitTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        fillMembers();
        fillCards();
        std::vector<ServerMemberData> owned;
        for (std::int32_t id : {1021, 1031, 1041, 1061}) {
            ServerMemberData data;
            data.memberId = id;
            data.memberLevel = 1;
            owned.push_back(data);
        }
        manager().SetMemberList(Members(owned));
        // Owned card id and master card id are the same number from 1 to 6, so a test's card 4
        // means both.
        for (std::int32_t id = 1; id <= 6; ++id) {
            UserCard::Record record;
            record.userCardId = id;
            record.cardMstId = id;
            record.level = 1;
            record.score = id == 1 ? 1000 : id == 2 ? 500 : id == 3 ? 700 : 100;
            manager().UserCards.push_back(std::make_shared<UserCard>(record));
        }
        // Refusals reach the player as mini messages; collecting them here lets a test check their
        // text and order.
        PlayerRequests::Current().playMiniMessage = [this](const std::string& text) {
            messages.push_back(text);
        };
    }

    static DataManager& manager() { return DataManager::Instance(); }
    // Gives the object in the manager's list, so a CardBonus written through it is what the team
    // sees.
    static Member* owned(std::int32_t id) { return manager().MemberList().FindById(id); }
    static std::shared_ptr<UserCard> ownedCard(std::int32_t id) {
        return UserCard::getUserCardBycardId(manager().UserCards, id);
    }
    // A team copy of an owned card, as the card page hands it to the team.
    static std::shared_ptr<UserCard> cardCopy(std::int32_t id) {
        return std::make_shared<UserCard>(*ownedCard(id));
    }

    // Team 1: leader 1021, supports 1031 and 1041, no cards.
    static Unit plainTeam() { return Unit(team(1, 1021, 1031, 1041), manager().MemberList(), {}); }

    std::vector<std::string> messages;
    TestSupport::ScopedTestCatalogs catalogs{BREVANT_TEST_PLAYER_LOCALES_DIR};

private:
    void fillMembers() {
        auto& tables = MemberMasterTables::Current();
        std::vector<MemberMst> rows;
        std::vector<PersonalMst> personals;
        for (std::int32_t personal : {102, 103, 104, 106, 107}) {
            MemberMst row;
            // The member id is the character id times ten plus one: 102 gives 1021. One
            // school-uniform member per character is what allows 1071 to stand in for 107.
            row.memberMstId = personal * 10 + 1;
            row.personalMstId = personal;
            row.costumeMstId = MemberMstTableExtension::SchoolUniformOrbetta;
            row.scoreInitial = 100;
            rows.push_back(row);
            PersonalMst character;
            character.personalMstId = personal;
            character.groupId = 1;
            personals.push_back(character);
        }
        Fill(tables.members, rows);
        Fill(tables.personals, personals);
    }

    void fillCards() {
        auto& tables = CardMasterTables::Current();
        std::vector<CardMst> cards;
        // Indexed by id - 1. Cards 1 and 3 share base 5, the pair that the refusal of a doubled
        // base relies on.
        const std::int32_t bases[] = {5, 6, 5, 8, 9, 10};
        for (std::int32_t id = 1; id <= 6; ++id) {
            CardMst row;
            row.cardMstId = id;
            row.cardBaseId = bases[id - 1];
            row.rarity = 3;
            // The 50 is no character id: the row filled below links it to character 102. 0 leaves
            // a card without a fit.
            row.cardPersonalId = id == 1 ? 50 : 0;
            row.specialSkillMstId = id == 1 || id == 4 ? 7 : 0;
            cards.push_back(row);
        }
        Fill(tables.cards, cards);
        CardPersonalMst fit;
        fit.cardPersonalMstId = 1;
        fit.cardPersonalId = 50;
        fit.personalMstId = 102;
        Fill(tables.personals, std::vector<CardPersonalMst>{fit});
        CardSpecialSkillMst special;
        special.cardSpecialSkillMstId = 7;
        special.skillLevel = 3;
        special.effectData = "{}";
        Fill(tables.specialSkills, std::vector<CardSpecialSkillMst>{special});
    }
};

TEST_F(UnitTest, ATeamFromTheServerTakesTheOwnedMembersAndCopiesOfItsPlacedCards) {
    // The placements mix usable and useless entries: position 5 does not exist and card 99 is not
    // owned, so both are passed over. Cards of one position keep the order of this list, not of
    // their slots, hence 2 in slot 3 before 4 in slot 1.
    const std::vector<UserCardDeckData> placements{placement(1, 0, 3, 2), placement(1, 1, 1, 1),
                                                   placement(1, 0, 1, 4), placement(1, 5, 1, 5),
                                                   placement(1, 2, 2, 99)};
    const Unit unit(team(1, 1021, 9999, 1041), manager().MemberList(), placements);
    EXPECT_EQ(unit.Id, 1);
    EXPECT_EQ(unit.Name, "team1");
    EXPECT_EQ(unit.Leader(), owned(1021)) << "the owned object, not a copy";
    EXPECT_EQ(unit.Support1(), nullptr) << "no owned member 9999";
    EXPECT_EQ(unit.Support2(), owned(1041));
    EXPECT_EQ(idsOf(unit.LeaderUserCard), (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(slotsOf(unit.LeaderUserCard), (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(idsOf(unit.Support1UserCard), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(idsOf(unit.Support2UserCard), (std::vector<std::int32_t>{})) << "card 99 is not owned";
    EXPECT_NE(unit.LeaderUserCard->front(), ownedCard(2)) << "the team holds copies";
    EXPECT_EQ(ownedCard(2)->slotId, 0) << "the owned card keeps no slot";

    const Unit copy = unit.Copy();
    EXPECT_EQ(copy.Leader(), unit.Leader());
    EXPECT_EQ(copy.LeaderUserCard->front(), unit.LeaderUserCard->front()) << "the same card objects";
    EXPECT_NE(&*copy.LeaderUserCard, &*unit.LeaderUserCard);
}

TEST_F(UnitTest, TheMadeUpTeamHasItsOwnThreeMembers) {
    const Unit unit;
    EXPECT_EQ(unit.Id, -1);
    EXPECT_EQ(unit.Name, "DummyUnitData");
    const std::int32_t personals[] = {101, 102, 103};
    for (std::int32_t i = 0; i < 3; ++i) {
        ASSERT_NE(unit.Item(i), nullptr);
        EXPECT_EQ(unit.Item(i)->MemberId(), 10001101 + i);
        EXPECT_EQ(unit.Item(i)->PersonalId(), personals[i]);
    }
    const Unit copy(unit);
    EXPECT_EQ(copy.Leader(), unit.Leader()) << "a copy shares the members";
}

TEST_F(UnitTest, TheSpecialSkillCardIsTheLeadersSkilledCardInSlotOne) {
    struct Case {
        std::vector<UserCardDeckData> placements;
        std::int32_t expected;  // 0 for none
        bool fits;
        const char* why;
    };
    // The card must belong to the leader, sit in slot 1 and have a skill; fitting the leader's
    // character is a further condition that GetPersonalFitUserCard adds. In the second case card 4
    // is found although card 1, which fits, comes first in the list, because card 1 is in slot 2.
    const Case cases[] = {
        {{placement(1, 0, 2, 1), placement(1, 0, 3, 4)}, 0, false, "skilled cards outside slot 1"},
        {{placement(1, 0, 2, 1), placement(1, 0, 1, 4)}, 4, false, "card 4 does not fit the leader"},
        {{placement(1, 0, 1, 1)}, 1, true, "card 1 fits character 102"},
        {{placement(1, 0, 1, 2)}, 0, false, "slot 1 without a skill"},
        {{placement(1, 1, 1, 1)}, 0, false, "a support's card"},
    };
    for (const Case& c : cases) {
        const Unit unit(team(1, 1021, 1031, 1041), manager().MemberList(), c.placements);
        const auto card = unit.getSpecialSkillCard();
        EXPECT_EQ(card ? card->userCardId : 0, c.expected) << c.why;
        EXPECT_EQ(unit.GetSpesialSkillCard().has_value(), c.expected != 0) << c.why;
        EXPECT_EQ(unit.GetPersonalFitUserCard() != nullptr, c.fits) << c.why;
    }
    Unit withoutList = plainTeam();
    withoutList.LeaderUserCard.reset();
    EXPECT_EQ(withoutList.getSpecialSkillCard(), nullptr);
}

TEST_F(UnitTest, AddingACardRefusesADoubledBaseAndAFullPositionAndTakesTheLowestFreeSlot) {
    Unit unit = plainTeam();
    int changes = 0;
    // Counts the AddCard calls that report back: nine are made with it below and nine are
    // expected, whatever their outcome.
    const auto onChange = [&changes] { ++changes; };
    // Card 1 goes to the first support to show that a doubled base is looked for across the team:
    // card 3 shares its base 5 and is refused on the leader's empty position.
    unit.AddCard(cardCopy(1), 1, onChange);
    unit.AddCard(cardCopy(3), 0, onChange);
    EXPECT_EQ(messages, (std::vector<std::string>{SameBaseText})) << "base 5 sits on the first support";
    EXPECT_EQ(idsOf(unit.LeaderUserCard), (std::vector<std::int32_t>{}));

    // Card 2 takes slot 1 and card 4 slot 2. Once UpdateCard takes card 2 away, card 4 stays in
    // slot 2, so the next card fills the gap at 1 rather than slot 3.
    unit.AddCard(cardCopy(2), 0, onChange);
    unit.AddCard(cardCopy(4), 0, onChange);
    unit.UpdateCard(1, 0);
    EXPECT_EQ(slotsOf(unit.LeaderUserCard), (std::vector<std::int32_t>{2})) << "card 2 left slot 1";
    unit.AddCard(cardCopy(5), 0, onChange);
    unit.AddCard(cardCopy(4), 0, onChange);
    EXPECT_EQ(idsOf(unit.LeaderUserCard), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(slotsOf(unit.LeaderUserCard), (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(messages, (std::vector<std::string>{SameBaseText, SameBaseText})) << "a second copy of card 4";

    // Moving card 4 by hand leaves slots 3 and 1 held, so card 6 has to find the 2 between them;
    // counting the cards and adding one would give a slot in use.
    unit.LeaderUserCard->front()->slotId = 3;
    unit.AddCard(cardCopy(6), 0, onChange);
    EXPECT_EQ(slotsOf(unit.LeaderUserCard), (std::vector<std::int32_t>{3, 1, 2})) << "slots 1 and 3 held";
    // Base 6 is no longer in the team, so this refusal is due to the three cards already held and
    // not to a double.
    unit.AddCard(cardCopy(2), 0, onChange);
    EXPECT_EQ(messages.back(), FullText);
    EXPECT_EQ(unit.LeaderUserCard->size(), 3u);
    unit.AddCard(cardCopy(2), 9, onChange);
    EXPECT_EQ(messages.size(), 3u) << "an unknown position shows nothing";
    EXPECT_EQ(changes, 9) << "the callback runs for refused cards and unknown positions too";
}

TEST_F(UnitTest, CardEditsReportTheTeamsCardsToTheCurrentSortFilter) {
    // The filter lives in the shared manager and is appended to, so it is emptied before the edits
    // are counted.
    manager().CurrentSortFilter().ClearUserCard();
    Unit unit = plainTeam();
    unit.AddCard(cardCopy(1), 0, nullptr);
    unit.AddCard(cardCopy(2), 1, nullptr);
    // The first edit reports card 1 and the second reports cards 1 and 2, 1 + 2 = 3 entries. The
    // reference follows the filter's own list, so it is read again after the removal without being
    // fetched anew.
    const auto& reported = manager().CurrentSortFilter().CurrentUnitsCardList();
    ASSERT_EQ(reported.size(), 3u) << "the lists are appended after each edit";
    EXPECT_EQ(reported[2], unit.Support1UserCard->front());

    manager().CurrentSortFilter().ClearUserCard();
    // The owned card is passed, not the team's copy, so the card to remove is not matched by
    // object address. The one entry left is card 2 on the first support.
    unit.RemoveCard(*ownedCard(1), 0, nullptr);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(idsOf(unit.LeaderUserCard), (std::vector<std::int32_t>{}));
}

TEST_F(UnitTest, ChangesFromOutsideTheEditorReachEveryPositionAndEveryTeam) {
    // Set before the teams are made: this constructor of Units takes no placements and finds them
    // in the manager.
    manager().UserCardDeckData = {placement(1, 0, 2, 1), placement(1, 1, 3, 1), placement(2, 2, 1, 1),
                                  placement(2, 2, 2, 2)};
    manager().Units = Units({team(2, 1021, 1031, 1041), team(1, 1021, 1031, 1041)}, manager().MemberList());
    ASSERT_EQ(manager().Units.Count(), 2);
    const Unit& first = (*manager().Units.Contents)[0];
    const Unit& second = (*manager().Units.Contents)[1];
    EXPECT_EQ(first.Id, 1) << "teams in ascending number";

    const auto evolved = cardCopy(4);
    // One object goes into all three places. Each replacement hands it the slot of the card it
    // displaces, 2, then 3, then 1, so the last one stands.
    manager().ReplaceCardAllUnits(1, evolved);
    EXPECT_EQ(first.LeaderUserCard->front(), evolved);
    EXPECT_EQ(first.Support1UserCard->front(), evolved);
    EXPECT_EQ(second.Support2UserCard->front(), evolved);
    EXPECT_EQ(evolved->slotId, 1) << "the slot of the last place replaced";

    manager().DeleteCardAllUnits(4);
    EXPECT_EQ(idsOf(first.LeaderUserCard), (std::vector<std::int32_t>{}));
    EXPECT_EQ(idsOf(first.Support1UserCard), (std::vector<std::int32_t>{}));
    EXPECT_EQ(idsOf(second.Support2UserCard), (std::vector<std::int32_t>{2}));
}

TEST_F(UnitTest, SwapsExchangeCardListsAndMembers) {
    manager().UserCardDeckData.clear();
    Unit unit(team(1, 1021, 1031, 1041), manager().MemberList(),
              {placement(1, 0, 2, 1), placement(1, 2, 3, 2)});
    // Exchanges the lists of leader and second support as a whole; slot numbers travel with the
    // cards, so 2 and 3 are not renumbered.
    unit.SwapCard(0, 2);
    EXPECT_EQ(idsOf(unit.LeaderUserCard), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(slotsOf(unit.LeaderUserCard), (std::vector<std::int32_t>{3})) << "cards keep their slots";
    EXPECT_EQ(idsOf(unit.Support2UserCard), (std::vector<std::int32_t>{1}));

    unit.Swap(0, 1);
    EXPECT_EQ(unit.Leader(), owned(1031));
    EXPECT_EQ(unit.Index(1021), 1);
    EXPECT_EQ(unit.Index(1061), -1);
    unit.ChangeMember(2, owned(1061));
    unit.RemoveMember(*owned(1031));
    EXPECT_EQ(unit.Leader(), nullptr);
    EXPECT_EQ(unit.Support2(), owned(1061));
}

TEST_F(UnitTest, TheReserveIsDrawnFromOutsideTheTeamAndFillsIndexesThreeToFive) {
    Unit unit = plainTeam();
    owned(1061)->CardBonus = 55;
    EXPECT_EQ(unit.Item(3), nullptr) << "nothing drawn yet";
    const auto& reserve = unit.GetReserver();
    ASSERT_EQ(reserve.size(), 2u) << "only characters 106 and 107 are left";
    std::set<std::int32_t> ids;
    for (const Member* member : reserve) {
        ids.insert(member->MemberId());
        if (member->MemberId() == 1061) {
            EXPECT_EQ(member, owned(1061)) << "the owned member itself";
            EXPECT_EQ(member->CardBonus, 0) << "its bonuses reset";
        } else {
            EXPECT_FALSE(member->IsHave);
        }
    }
    EXPECT_EQ(ids, (std::set<std::int32_t>{1061, 1071}));
    EXPECT_EQ(unit.Item(3), reserve[0]);
    EXPECT_EQ(unit.Item(4), reserve[1]);
    EXPECT_EQ(unit.Item(5), nullptr) << "past the reserve";
    EXPECT_EQ(unit.Item(6), nullptr);
    EXPECT_EQ(unit.Item(-1), nullptr);
    EXPECT_EQ(unit.Copy().Item(3), nullptr) << "a copy draws its own";
}

// A recorded play puts back the reserve it had, in its order, without a draw.
TEST_F(UnitTest, AReserveGivenByIdsTakesOwnedMembersAndStandInsAndPassesOverUnknownIds) {
    Unit unit = plainTeam();
    owned(1061)->CardBonus = 55;
    // The unknown id leaves no gap, so 1061 moves up to index 1 of the reserve, which is index 4
    // of the team. Asking for the reserve later must not replace it, as GetReserver draws when
    // there is none.
    unit.SetReserver({1071, 424242, 1061});
    const auto& reserve = unit.Reserver();
    ASSERT_EQ(reserve.size(), 2u) << "no master row for 424242";
    EXPECT_EQ(reserve[0]->MemberId(), 1071);
    EXPECT_FALSE(reserve[0]->IsHave) << "not owned: a stand-in";
    EXPECT_EQ(reserve[1], owned(1061)) << "the owned member itself";
    EXPECT_EQ(reserve[1]->CardBonus, 0) << "its bonuses reset";
    ASSERT_EQ(unit.GetReserver().size(), 2u);
    EXPECT_EQ(unit.GetReserver()[0]->MemberId(), 1071) << "nothing drawn over it";
    EXPECT_EQ(unit.Item(3), reserve[0]);
}

TEST_F(UnitTest, TheCardBonusCountsFittingCardsAtOnePointTwo) {
    Unit unit(team(1, 1021, 1031, 1041), manager().MemberList(),
              {placement(1, 0, 1, 1), placement(1, 0, 2, 2)});
    owned(1031)->CardBonus = 99;
    unit.ApplyCardBonus();
    // Card 1 fits character 102 and counts 1000 * 1.2 = 1200; card 2 does not fit and adds its
    // plain 500.
    EXPECT_DOUBLE_EQ(owned(1021)->CardBonus, 1700);
    EXPECT_DOUBLE_EQ(owned(1031)->CardBonus, 0) << "set to 0 before the cards count";
}

TEST_F(UnitTest, NamesAndCardListChanges) {
    struct NameCase {
        std::string name;
        Unit::ClientNameCheckResult expected;
    };
    // The limit is ten characters, not bytes: ten kana take 30 bytes in UTF-8 and still pass, an
    // eleventh character of either script fails.
    const NameCase names[] = {
        {"", Unit::ClientNameCheckResult::LengthZero},
        {"abcdefghij", Unit::ClientNameCheckResult::Ok},
        {"abcdefghijk", Unit::ClientNameCheckResult::LengthLong},
        {"あいうえおかきくけこ", Unit::ClientNameCheckResult::Ok},
        {"あいうえおかきくけこさ", Unit::ClientNameCheckResult::LengthLong},
    };
    for (const NameCase& c : names) {
        EXPECT_EQ(Unit::CheckName(c.name), c.expected) << c.name;
    }

    const auto inSlot = [](std::int32_t id, std::int32_t slot) {
        auto card = cardCopy(id);
        card->slotId = slot;
        return card;
    };
    struct ChangeCase {
        Unit::CardList src, dst;
        bool changed;
        const char* why;
    };
    // Lists are compared by which card holds each of slots 1 to 3, so order and object identity do
    // not matter. A missing list and an empty one do differ.
    const ChangeCase changes[] = {
        {UserCardList{inSlot(1, 2)}, UserCardList{inSlot(1, 3)}, true, "the same card in another slot"},
        {UserCardList{}, UserCardList{}, false, "two empty lists"},
        {UserCardList{}, std::nullopt, true, "a list and none"},
        {std::nullopt, std::nullopt, false, "none and none"},
        {UserCardList{inSlot(1, 1), inSlot(2, 2)}, UserCardList{inSlot(2, 2), inSlot(1, 1)}, false,
         "the order does not count"},
        {UserCardList{inSlot(1, 4)}, UserCardList{}, false, "a card outside slots 1 to 3 counts for none"},
        {UserCardList{inSlot(1, 2)}, UserCardList{inSlot(1, 2)}, false, "copies of the same card"},
    };
    for (const ChangeCase& c : changes) {
        EXPECT_EQ(Unit::IsUserCardChanged(c.src, c.dst), c.changed) << c.why;
    }
}

TEST_F(UnitTest, ANewlyObtainedCardJoinsTheOwnedCardsAtLevelOne) {
    manager().UserCards.clear();
    manager().AddCard(1, 70);
    manager().AddCard(2, 71);
    ASSERT_EQ(manager().UserCards.size(), 2u);
    const UserCard& skilled = *manager().UserCards[0];
    EXPECT_EQ(skilled.userCardId, 70);
    EXPECT_EQ(skilled.level, 1);
    EXPECT_EQ(skilled.experience, 0);
    // Card 1 has a special skill and starts it at level 1; card 2 has none and stays at 0.
    EXPECT_EQ(skilled.specialSkillLevel, 1);
    EXPECT_EQ(manager().UserCards[1]->specialSkillLevel, 0);
    EXPECT_THROW(manager().AddCard(99, 72), MissingCardMasterError);
    EXPECT_EQ(manager().UserCards.size(), 2u);
}

class UnitsTest : public UnitTest {};

TEST_F(UnitsTest, TheChosenIndexIsStoredOnEveryChangeAndAStaleOneLandsInRange) {
    manager().UserCardDeckData.clear();
    const std::vector<ServerTeamData> three{team(3, 1021, 1031, 1041), team(1, 1021, 1031, 1041),
                                            team(2, 1021, 1031, 1041)};
    Units units(three, manager().MemberList());
    units.UpdateCurrentIndex(2);
    Units copy = units.Copy();
    copy.UpdateCurrentIndex(1);
    units.Update(copy);
    EXPECT_EQ(units.CurrentIndex(), 1);
    EXPECT_NE(&units.Current(), &copy.Current()) << "the teams of a copy";
    // The 2 is the team's number, not its index: sorted by number, team 2 sits at index 1, the
    // current one.
    units.UpdateName(2, "renamed");
    EXPECT_EQ(units.Current().Name, "renamed");
    units.UpdateCurrentIndex(2);

    // The stored index of 2 outlives the restart. With two teams it is out of range, so Current
    // falls back to the last one while CurrentIndex keeps giving 2; with three teams the same 2
    // means team 3.
    Restart();
    const std::vector<ServerTeamData> two{team(1, 1, 2, 3), team(2, 1, 2, 3)};
    Units fewer(two, Members{});
    EXPECT_EQ(fewer.CurrentIndex(), 2) << "the stored index";
    EXPECT_EQ(fewer.Current().Id, 2) << "brought to the last team";
    EXPECT_EQ(Units(three, Members{}).Current().Id, 3);

    const Unit single;
    Units skillViewer(single);
    EXPECT_EQ(skillViewer.Count(), 1);
    EXPECT_EQ(skillViewer.Current().Id, -1);
}

class CardUtilTest : public UnitTest {};

TEST_F(CardUtilTest, TheCardBoxLevelsRaritiesAndTeamCards) {
    std::vector<BrevantConfigMst> configs;
    for (const auto& [name, value] :
         {std::pair{"maxValue_UserCard", "100"}, std::pair{"maxValue_UserCardRefillLimit", "120"}}) {
        BrevantConfigMst row;
        row.brevantConfigMstId = static_cast<std::int32_t>(configs.size()) + 1;
        row.configName = name;
        row.configData = value;
        configs.push_back(row);
    }
    Fill(MemberMasterTables::Current().configs, configs);
    // The box holds 100 + 19 = 119 cards. The refill limit is a limit on that sum, so one more
    // refill reaches 120 and the maximum.
    manager().User().CardRefill = 19;
    EXPECT_EQ(CardUtil::GetUserCardLimit(), 119);
    EXPECT_FALSE(CardUtil::isCardRefillMax());
    manager().User().CardRefill = 20;
    EXPECT_EQ(CardUtil::GetUserCardLimit(), 120);
    EXPECT_TRUE(CardUtil::isCardRefillMax());

    CardRarityMst rarity;
    rarity.cardRarityMstId = 3;
    rarity.maxLevel = 40;
    Fill(CardMasterTables::Current().rarities, std::vector<CardRarityMst>{rarity});
    EXPECT_FALSE(CardUtil::IsMaxLevel(1));
    // Cards 1 to 6 have rarity 3, whose top level is 40; writing to the owned card is enough, as
    // IsMaxLevel looks it up again.
    ownedCard(1)->level = 40;
    EXPECT_TRUE(CardUtil::IsMaxLevel(1));
    EXPECT_FALSE(CardUtil::IsMaxLevel(99)) << "not owned";

    // Ids without an owned card are passed over, so 99 neither counts nor hinders card 2.
    EXPECT_TRUE(CardUtil::HasTargetRarity({2, 99}, 3));
    EXPECT_FALSE(CardUtil::HasTargetRarity({2, 3}, 4));
    EXPECT_FALSE(CardUtil::HasEnhanced({2, 3, 99})) << "level 1 without experience";
    ownedCard(3)->experience = 1;
    EXPECT_TRUE(CardUtil::HasEnhanced({2, 3}));

    // The support's card is listed before the leader's, yet the result starts with the leader.
    // Card 2 lies in both teams and appears twice: 1, 2 for team 1, then 2 for team 2.
    manager().UserCardDeckData = {placement(1, 1, 1, 2), placement(1, 0, 1, 1), placement(2, 2, 1, 2)};
    manager().Units = Units({team(1, 1021, 1031, 1041), team(2, 1021, 1031, 1041)}, manager().MemberList());
    const UserCardList deck = CardUtil::GetDeckCardList();
    std::vector<std::int32_t> ids;
    for (const auto& card : deck) {
        ids.push_back(card->userCardId);
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 2})) << "leader first; once per team";
    EXPECT_TRUE(CardUtil::IsDeckCard(deck, 2));
    EXPECT_FALSE(CardUtil::IsDeckCard(deck, 3));
}

}  // namespace
}  // namespace UnitTests
