/*
 * Sorts and filters a list of five owned cards and checks the order, the hidden cards, the team
 * marks and the stored choice of each screen. A SortFilter holds the sort key, the order, the
 * filter kinds, the member to fit and the cards of the edited team, and returns the very card
 * objects it was given. A SortSave carries key, order and filter kinds to the device and back,
 * sharing its filter list with the filter it belongs to. DataManager keeps one filter per screen
 * and hands out the one last chosen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "player/DataManager.h"
#include "player/Member.h"
#include "player/cards/UserCard.h"
#include "player/cardsort/ScreenSortFilters.h"
#include "scenes/cards/filter/UIPopupCardFilterController.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterQueryFixture.h"

namespace SortFilterTests {
namespace {

using namespace Brevant::App::ClientData;
using namespace Brevant::Common::Utility::CardSorting;
using namespace Brevant::Data::TypeMap::MasterData;
using ViewType = UIPopupCardFilterController::ViewType;

// One master card as the filters see it. A card counts as evolved when its rarity is above
// minRarity; cards with the same cardBaseId are forms of one card.
struct CardKind {
    std::int64_t cardMstId;
    std::int32_t cardBaseId, rarity, minRarity, cardType, specialSkillMstId, passiveSkillMstId,
        cardPersonalId;
};

// Card 10 (base 5, rarity 3, first form, type 1) has a special skill and a score passive and fits
// character 11; card 20 (base 5, rarity 4, evolved, type 2) has no skills; card 30 (base 6, rarity 1,
// first form, a material) has a gold passive; card 40 (base 7, rarity 5, evolved, type 1) has a special
// skill and a remaining-time passive.
const CardKind kinds[] = {{10, 5, 3, 3, 1, 7, 1, 5},
                          {20, 5, 4, 3, 2, 0, 0, 0},
                          {30, 6, 1, 1, 3, 0, 2, 0},
                          {40, 7, 5, 4, 1, 7, 3, 0}};

class SortFilterTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        CardMasterTables& tables = CardMasterTables::Current();
        std::vector<CardMst> cards;
        for (const CardKind& kind : kinds) {
            CardMst row;
            row.cardMstId = kind.cardMstId;
            row.cardBaseId = kind.cardBaseId;
            row.rarity = kind.rarity;
            row.minRarity = kind.minRarity;
            row.cardType = kind.cardType;
            row.specialSkillMstId = kind.specialSkillMstId;
            row.passiveSkillMstId = kind.passiveSkillMstId;
            row.cardPersonalId = kind.cardPersonalId;
            cards.push_back(row);
        }
        Fill(tables.cards, cards);
        CardSpecialSkillMst special;
        special.cardSpecialSkillMstId = 7;
        special.effectData = "{}";
        Fill(tables.specialSkills, std::vector<CardSpecialSkillMst>{special});
        std::vector<CardPassiveSkillMst> passives;
        // The row id and the effect type are the same number, so passiveSkillMstId in the table of
        // kinds also names the effect.
        for (std::int32_t effect : {1, 2, 3}) {
            CardPassiveSkillMst row;
            row.cardPassiveSkillMstId = effect;
            row.effectType = effect;
            passives.push_back(row);
        }
        Fill(tables.passiveSkills, passives);
        CardPersonalMst personal;
        personal.cardPersonalMstId = 1;
        personal.cardPersonalId = 5;
        personal.personalMstId = 11;
        Fill(tables.personals, std::vector<CardPersonalMst>{personal});
        fitting = std::make_unique<Member>(1, 11);
        // Owned cards 1 to 5, in the order the server sends them.
        owned = {card(1, 20, 1, 500), card(2, 10, 10, 1000), card(3, 30, 1, 1100), card(4, 40, 10, 1150),
                 card(5, 10, 1, 900)};
    }

    static std::shared_ptr<UserCard> card(std::int32_t id, std::int64_t cardMstId, std::int32_t level,
                                          std::int32_t score) {
        UserCard::Record row;
        row.userCardId = id;
        row.cardMstId = cardMstId;
        row.level = level;
        row.score = score;
        return std::make_shared<UserCard>(row);
    }

    static std::vector<std::int32_t> idsOf(const UserCardList& cards) {
        std::vector<std::int32_t> ids;
        for (const auto& shown : cards) {
            ids.push_back(shown->userCardId);
        }
        return ids;
    }

    UserCardList owned;
    std::unique_ptr<Member> fitting;
};

TEST_F(SortFilterTest, EachKeyOrdersStablyAfterTheMasterId) {
    struct Case {
        SortType sort;
        SortOrder order;
        bool withMember;
        std::vector<std::int32_t> ids;
        const char* why;
    };
    // The cards are first put in master-id order, 2, 5, 1, 3, 4, and then sorted stably by the
    // key. By level, ascending gives 5, 1, 3 for level 1 and then 2, 4; descending swaps the
    // groups but not the cards inside them, so it is not the ascending list reversed. With the
    // member, card 2 counts 1200 and card 5 counts 1080, which puts card 2 past cards 3 and 4.
    const Case cases[] = {
        {SortType::GetDate, SortOrder::Asc, false, {5, 4, 3, 2, 1}, "ascending dates list the newest first"},
        {SortType::GetDate,
         SortOrder::Desc,
         false,
         {1, 2, 3, 4, 5},
         "descending dates list the oldest first"},
        {SortType::Level, SortOrder::Asc, false, {5, 1, 3, 2, 4}, "equal levels keep the master-id order"},
        {SortType::Level,
         SortOrder::Desc,
         false,
         {2, 4, 5, 1, 3},
         "descending keeps the master-id order too"},
        {SortType::Rare, SortOrder::Asc, false, {3, 2, 5, 1, 4}, "one card kind keeps the given order"},
        {SortType::Rare, SortOrder::Desc, false, {4, 1, 2, 5, 3}, "high rarity first"},
        {SortType::Score, SortOrder::Asc, false, {1, 5, 2, 3, 4}, "without a member the plain scores"},
        {SortType::Score, SortOrder::Asc, true, {1, 5, 3, 4, 2}, "fitting cards count 1.2 times"},
        {SortType::Score, SortOrder::Desc, true, {2, 4, 3, 5, 1}, "the fit score high to low"},
    };
    for (const Case& c : cases) {
        SortFilter filter;
        filter.SetSort(c.sort);
        filter.SetSortOrder(c.order);
        // Null is a valid member and means that no card gets the bonus.
        filter.SetCurrentMember(c.withMember ? fitting.get() : nullptr);
        EXPECT_EQ(idsOf(filter.GetSortFilterData(owned)), c.ids) << c.why;
    }
}

TEST_F(SortFilterTest, FilterKindsHideOrKeepTheCardsTheyName) {
    struct Case {
        std::vector<FilterType> filters;
        bool withMember;
        std::vector<std::int32_t> ids;
        const char* why;
    };
    using F = FilterType;
    // The kinds work in two directions: rarity, passive-skill and evolution kinds hide the cards
    // they name, Level1, SpecialSkill and PersonalFitCard keep only theirs, and Sozai hides
    // materials. Several kinds apply one after the other: Level1 leaves cards 1, 3 and 5, then
    // Sozai takes out card 3, which is of type 3.
    const Case cases[] = {
        {{}, false, {1, 2, 3, 4, 5}, "no kind shows every card"},
        {{F::Rare3, F::Rare4}, false, {3, 4}, "rarities 3 and 4 hidden"},
        {{F::Level1, F::Sozai}, false, {1, 5}, "only level-1 cards of type 1 or 2"},
        {{F::PassiveSkillScore, F::PassiveSkillNone}, false, {3, 4}, "score passives and no passive hidden"},
        {{F::PassiveSkillGold}, false, {1, 2, 4, 5}, "the gold passive is effect 2"},
        {{F::PassiveSkillRemainTime}, false, {1, 2, 3, 5}, "the remaining-time passive is effect 3"},
        {{F::SpecialSkill}, false, {2, 4, 5}, "only cards with a special skill"},
        {{F::NoEvolution}, false, {1, 4}, "cards at their first rarity hidden"},
        {{F::Evolution}, false, {2, 3, 5}, "evolved cards hidden"},
        {{F::PersonalFitCard}, true, {2, 5}, "only cards fitting the member"},
        {{F::PersonalFitCard}, false, {}, "no member fits no card"},
    };
    for (const Case& c : cases) {
        SortFilter filter;
        // With the sort key left as it is, descending order lists the cards by id from 1 to 5, so
        // the expected lists can be read in id order.
        filter.SetSortOrder(SortOrder::Desc);
        filter.SetCurrentMember(c.withMember ? fitting.get() : nullptr);
        for (const FilterType kind : c.filters) {
            filter.ChangeFilter(kind);
        }
        const UserCardList shown = filter.GetSortFilterData(owned);
        EXPECT_EQ(idsOf(shown), c.ids) << c.why;
        // The card with id n stands at index n - 1 of the owned list. Comparing pointers shows
        // that no copy was made, which matters because marks are set on the cards themselves.
        EXPECT_EQ(shown.empty() ? nullptr : shown.front(), c.ids.empty() ? nullptr : owned[c.ids.front() - 1])
            << "the very cards of the owned list";
    }
}

TEST_F(SortFilterTest, FilterTogglesAndTheTeamCardList) {
    SortFilter filter;
    filter.ChangeFilter(FilterType::Rare2);
    filter.ChangeFilter(FilterType::PassiveSkillGold);
    // AddFilter on a kind already in the list neither doubles it nor takes it out, unlike
    // ChangeFilter, which toggles; Level1 below is switched on and off again.
    filter.AddFilter(FilterType::Rare2);
    filter.ChangeFilter(FilterType::Level1);
    filter.ChangeFilter(FilterType::Level1);
    EXPECT_EQ(filter.GetFilterList(), (FilterList{FilterType::Rare2, FilterType::PassiveSkillGold}));
    // Takes out the passive-skill kind and leaves the rarity kind alone.
    filter.ClearSkillFilter();
    EXPECT_EQ(filter.GetFilterList(), FilterList{FilterType::Rare2});
    filter.RemoveFilter(FilterType::Rare2);
    EXPECT_TRUE(filter.GetFilterList().empty());

    // The team list may hold a card twice. Removing it once takes out the first of the two, so 1,
    // 2, 1 becomes 2, 1.
    filter.AddUserCard({owned[0], owned[1], owned[0]});
    filter.RemoveUserCard({owned[0]});
    EXPECT_EQ(idsOf(filter.CurrentUnitsCardList()), (std::vector<std::int32_t>{2, 1}))
        << "each given card once";
}

TEST_F(SortFilterTest, TheEditedTeamsCardBaseCannotBeEquippedAgain) {
    SortFilter filter;
    filter.AddUserCard({owned[1]});
    const UserCardList marked = filter.ApplyDeckEquipStatus(owned);
    // The same pointers in the same order: the marks are written to the given cards and no new
    // list of cards is built.
    ASSERT_EQ(marked, owned);
    // Card 2 is in the team and has base 5. Cards 1 and 5 share that base and are blocked with it,
    // though card 1 is of another master card; cards 3 and 4 have other bases. The second mark,
    // set, goes to the team card alone.
    const std::vector<bool> selectable{false, false, true, true, false};
    const std::vector<bool> set{false, true, false, false, false};
    for (std::size_t i = 0; i < owned.size(); ++i) {
        EXPECT_EQ(owned[i]->IsCanSelect, selectable[i]) << "card " << i + 1;
        EXPECT_EQ(owned[i]->IsDeckSet, set[i]) << "card " << i + 1;
    }

    filter.ClearUserCard();
    // The marks stay on the cards, so the second call also has to undo those that no longer hold.
    filter.ApplyDeckEquipStatus(owned);
    EXPECT_TRUE(owned[0]->IsCanSelect && owned[1]->IsCanSelect) << "the marks follow the team";
    EXPECT_FALSE(owned[1]->IsDeckSet);
}

TEST_F(SortFilterTest, EachScreenComesBackToItsOwnChoice) {
    EvoSortFilter evolution;
    evolution.SetSort(SortType::Level);
    evolution.SetSortOrder(SortOrder::Desc);
    // Taken after the sort and order are set but before the filter is toggled, to show that the
    // filter list is shared with the save and not copied into it.
    const std::unique_ptr<SortSave> save = evolution.GetSortFilterSave();
    evolution.ChangeFilter(FilterType::Rare3);
    save->SaveStatus();
    // Makes the following load rely on what was stored.
    Restart();

    EvoSortFilter reloaded;
    reloaded.ApplySortStatus(*reloaded.GetSortFilterSave()->Load());
    EXPECT_EQ(reloaded.GetSortType(), SortType::Level);
    EXPECT_EQ(reloaded.GetSortOrder(), SortOrder::Desc);
    EXPECT_EQ(reloaded.GetFilterList(), FilterList{FilterType::Rare3}) << "a toggle after the save is shared";

    SellSortFilter selling;
    selling.ApplySortStatus(*selling.GetSortFilterSave()->Load());
    EXPECT_EQ(selling.GetSortType(), SortType::GetDate) << "another screen's entry is its own";
    EXPECT_TRUE(selling.GetFilterList().empty());
}

TEST_F(SortFilterTest, AnAppliedSaveSharesItsFilterList) {
    StrengthSortFilter filter;
    std::unique_ptr<SortSave> save = StrengthSortSave().Load();
    // The sharing also holds in this direction: once a loaded save is applied, a toggle in the
    // filter writes to the save's own list, and SaveStatus stores it without the save being taken
    // again.
    filter.ApplySortStatus(*save);
    filter.ChangeFilter(FilterType::Sozai);
    EXPECT_EQ(*save->SharedFilterList(), FilterList{FilterType::Sozai});
    save->SaveStatus();
    EXPECT_EQ(StrengthSortSave().Load()->filterList, FilterList{FilterType::Sozai});
}

TEST_F(SortFilterTest, TheDataManagerKeepsOneFilterPerScreenWithItsStoredState) {
    using Brevant::Core::Manager::DataManager;
    DataManager& manager = DataManager::Instance();
    manager.SetCurrentSort(ViewType::CardSell);
    // The address is kept to compare it later; it is not used any more after the restart below.
    SortFilter* selling = &manager.CurrentSortFilter();
    EXPECT_NE(dynamic_cast<SellSortFilter*>(selling), nullptr);
    selling->SetSort(SortType::Rare);
    selling->ChangeFilter(FilterType::Level1);
    // A null entry is enough here: the list is only counted, and its size shows that the team
    // cards outlast a change of screen.
    selling->AddUserCard({nullptr});
    // Stores the filter of the current screen, so it has to come before the switch to another one.
    manager.SaveCurrentSortFilter();

    manager.SetCurrentSort(ViewType::TeamEdit);
    EXPECT_NE(dynamic_cast<CardEditSortFilter*>(&manager.CurrentSortFilter()), nullptr);
    EXPECT_EQ(manager.CurrentSortFilter().GetSortType(), SortType::GetDate) << "its own state";
    manager.SetCurrentSort(ViewType::CardSell);
    EXPECT_EQ(&manager.CurrentSortFilter(), selling) << "made once per screen";
    EXPECT_EQ(selling->CurrentUnitsCardList().size(), 1u);

    Restart();
    // The manager is fetched anew after the restart, and choosing the screen brings back its
    // stored sort key and filter kinds.
    DataManager::Instance().SetCurrentSort(ViewType::CardSell);
    const SortFilter& reloaded = DataManager::Instance().CurrentSortFilter();
    EXPECT_EQ(reloaded.GetSortType(), SortType::Rare);
    EXPECT_EQ(reloaded.GetFilterList(), FilterList{FilterType::Level1});
    EXPECT_TRUE(reloaded.CurrentUnitsCardList().empty()) << "the team cards are not stored";
}

}  // namespace
}  // namespace SortFilterTests
