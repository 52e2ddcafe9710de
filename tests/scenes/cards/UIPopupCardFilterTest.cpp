/*
 * Checks the card filter popup: its toggles, sort list and order pair write straight into the
 * filter state that DataManager keeps for the current card list. The tests make a list current,
 * create the popup, emit taps on its buttons, and compare both the toggles and the stored entries.
 * The popup has a top view and a skill view behind a single frame, so a close means "go back" in
 * the latter and "finish" in the former. Saving is left to the caller's finish callback, which the
 * restart test relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/ui/TextWidget.h"
#include "engine/widgets/DropdownWidget.h"
#include "scenes/cards/CardFilterFixture.h"
#include "scenes/cards/filter/popup/UIPopupCardFilterSkill.h"
#include "scenes/cards/filter/popup/UIPopupCardFilterSort.h"
#include "scenes/cards/filter/popup/UIPopupCardFilterView.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace CardFilterTests {

using Brevant::Common::Utility::CardSorting::FilterList;
using Brevant::Common::Utility::CardSorting::FilterType;
using Brevant::Common::Utility::CardSorting::SortOrder;
using Brevant::Common::Utility::CardSorting::SortType;
using Brevant::Core::Manager::DataManager;
using Brevant::Scenes::Cards::UIPopupCardFilterView;
using Brevant::Scenes::TeamEdit::UIToggleButton;
using CardTests::CardFilterFixture;
using Toggle = Engine::Ref<UIToggleButton>;

class UIPopupCardFilterTest : public CardFilterFixture {
protected:
    UIPopupCardFilterController* open(ViewType list, std::function<void()> onFinish = nullptr) {
        // The list is made current first, so that current() in the tests reads the same filter the
        // popup writes.
        DataManager::Instance().SetCurrentSort(list);
        return UIPopupCardFilterController::Create(std::move(onFinish), list);
    }
    // A tap on the button the toggle shows.
    static void tap(const Toggle& toggle) {
        // A failed ASSERT leaves just this helper, not the test that called it; the return stops
        // the null toggle from being used.
        ASSERT_TRUE(toggle);
        (toggle->Toggle() ? toggle->on : toggle->off)->Clicked.Emit();
    }
    static void close() {
        auto* frame = Engine::SceneObject::FindComponentOfType<Brevant::UI::UIPopupFramePrefab>();
        ASSERT_NE(frame, nullptr);
        frame->Close();
        // The frame does not go at once, so frames pass before the caller looks at what is still
        // shown.
        Frames(60);
    }
    // Reads the text of the toggle's on state, whichever state it is in.
    static std::string label(const Toggle& toggle) { return toggle && toggle->onText ? toggle->onText->Text() : "<none>"; }
    static bool has(FilterType entry) {
        const FilterList& list = current().GetFilterList();
        return std::find(list.begin(), list.end(), entry) != list.end();
    }
    // Every toggle of both views with the entry it serves, stars first.
    static std::vector<std::pair<Toggle, FilterType>> toggles(const UIPopupCardFilterController& popup) {
        // The order built here fixes the positions that states and the expected lists rely on: 0
        // to 6 stars, 7 level one, 8 material, 9 skill, 10 not evolved, 11 evolved, 12 same, 13 to
        // 18 skill kinds.
        const auto& sort = *popup.sortView;
        std::vector<std::pair<Toggle, FilterType>> all;
        for (int rare = 1; rare <= 7; ++rare) {
            // Stars are counted from 1 but their entries from 0, so star 2 maps to the value 1,
            // which is Rare2. This holds as long as the rarities come first in the enum and in
            // order.
            all.emplace_back(sort.toggleStar[rare], static_cast<FilterType>(rare - 1));
        }
        all.insert(all.end(), {{sort.toggleLv1, FilterType::Level1},
                               {sort.toggleMaterial, FilterType::Sozai},
                               {sort.toggleSkill, FilterType::SpecialSkill},
                               {sort.toggleEvoNot, FilterType::NoEvolution},
                               {sort.toggleEvo, FilterType::Evolution},
                               {sort.toggleSame, FilterType::PersonalFitCard}});
        // These must follow the order of the skill view's array, since the loop below pairs them
        // by index.
        const FilterType kinds[] = {FilterType::PassiveSkillScore,      FilterType::PassiveSkillGold,
                                    FilterType::PassiveSkillRemainTime, FilterType::PassiveSkillSkillGauge,
                                    FilterType::PassiveSkillShowTimeGauge, FilterType::PassiveSkillNone};
        for (std::size_t i = 0; i < 6; ++i) {
            all.emplace_back(popup.skillView->skill[i], kinds[i]);
        }
        return all;
    }
    static std::vector<bool> states(const UIPopupCardFilterController& popup) {
        std::vector<bool> shown;
        for (const auto& [toggle, entry] : toggles(popup)) {
            shown.push_back(toggle->Toggle());
        }
        return shown;
    }
};

TEST_F(UIPopupCardFilterTest, OpensWithTheListsKeptChoiceShown) {
    DataManager::Instance().SetCurrentSort(ViewType::CardStrength);
    current().SetSort(SortType::Score);
    current().SetSortOrder(SortOrder::Desc);
    current().AddFilter(FilterType::Rare2);
    current().AddFilter(FilterType::PassiveSkillScore);
    current().AddFilter(FilterType::Sozai);
    current().AddFilter(FilterType::Evolution);
    // The choice is saved before the popup opens, because open selects the list anew and the popup
    // has to show what was kept.
    DataManager::Instance().SaveCurrentSortFilter();
    auto* popup = open(ViewType::CardStrength);
    ASSERT_NE(popup, nullptr);
    const auto& sort = *popup->sortView;
    // Entries work in two directions. For stars, skill kinds and the two evolution toggles an
    // entry means switched off, so Rare2 turns star 2 off and the others stay on. For material,
    // finishing skill, level one and same, an entry means switched on.
    for (int rare = 1; rare <= 7; ++rare) {
        EXPECT_EQ(sort.toggleStar[rare]->Toggle(), rare != 2) << "star " << rare;
    }
    for (int kind = 0; kind < 6; ++kind) {
        EXPECT_EQ(popup->skillView->skill[kind]->Toggle(), kind != 0) << "skill kind " << kind;
    }
    EXPECT_TRUE(sort.toggleMaterial->Toggle());
    EXPECT_FALSE(sort.toggleSkill->Toggle());
    EXPECT_FALSE(sort.toggleLv1->Toggle());
    EXPECT_FALSE(sort.toggleEvo->Toggle());
    EXPECT_TRUE(sort.toggleEvoNot->Toggle());
    EXPECT_TRUE(sort.toggleSortDesc->Toggle());
    EXPECT_FALSE(sort.toggleSortAsc->Toggle());
    // The list's value 3 stands for Score, which also brings the labels for high and low in place
    // of those for dates.
    EXPECT_EQ(sort.dropDownSort->Value(), 3);
    EXPECT_EQ(label(sort.toggleSortDesc), "高い順");
    EXPECT_EQ(label(sort.toggleSortAsc), "低い順");
    EXPECT_TRUE(popup->view->objTop->ActiveSelf());
    EXPECT_FALSE(popup->view->objSkill->ActiveSelf());
    EXPECT_EQ(current().GetFilterList().size(), 4u) << "opening changes no entry";
}

TEST_F(UIPopupCardFilterTest, EachToggleFlipsItselfAndItsOwnEntryOnly) {
    auto* popup = open(ViewType::TeamEdit);
    ASSERT_NE(popup, nullptr);
    const auto all = toggles(*popup);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& [toggle, entry] = all[i];
        const FilterType expected = entry;
        // A fresh snapshot of all nineteen toggles, in which the one tapped is then flipped.
        // Comparing the whole list catches a tap that also moves a neighbour.
        std::vector<bool> before = states(*popup);
        tap(toggle);
        before[i] = !before[i];
        EXPECT_EQ(states(*popup), before) << "toggle " << i << " changes its own state only";
        // The first tap adds the entry whether it turned the toggle on or off: a star goes off,
        // level one goes on, and both leave one entry. The second tap takes it away, so the next
        // round starts empty.
        EXPECT_EQ(current().GetFilterList(), FilterList{expected}) << "toggle " << i;
        tap(toggle);
        EXPECT_TRUE(current().GetFilterList().empty()) << "toggle " << i << " again";
    }
}

TEST_F(UIPopupCardFilterTest, TheOrderPairAndTheSortListSetTheFilterAndRelabelTheOrder) {
    auto* popup = open(ViewType::CardSell);
    ASSERT_NE(popup, nullptr);
    const auto& sort = *popup->sortView;
    EXPECT_EQ(label(sort.toggleSortDesc), "古い衣装順") << "the template's first labels";
    // The order buttons act as a pair: choosing one switches the other off, and the filter holds a
    // single order.
    tap(sort.toggleSortDesc);
    EXPECT_EQ(current().GetSortOrder(), SortOrder::Desc);
    EXPECT_TRUE(sort.toggleSortDesc->Toggle());
    EXPECT_FALSE(sort.toggleSortAsc->Toggle());
    // Ascending set behind the popup's back: a tap on the ascending button, already off, sets it again.
    tap(sort.toggleSortAsc);
    current().SetSortOrder(SortOrder::Desc);
    tap(sort.toggleSortAsc);
    EXPECT_EQ(current().GetSortOrder(), SortOrder::Asc);
    EXPECT_TRUE(sort.toggleSortAsc->Toggle());

    // The date case stands between the others on purpose of order: labels go from high and low to
    // the date pair and back again, so both changes are seen.
    for (const auto& [value, type, desc, asc] : std::vector<std::tuple<int, SortType, std::string, std::string>>{
             {3, SortType::Score, "高い順", "低い順"},
             {1, SortType::Level, "高い順", "低い順"},
             {0, SortType::GetDate, "古い衣装順", "新しい衣装順"},
             {2, SortType::Rare, "高い順", "低い順"}}) {
        // Setting the value raises the list's change event, which is what updates the filter and
        // the labels.
        sort.dropDownSort->SetValue(value);
        EXPECT_EQ(current().GetSortType(), type) << value;
        EXPECT_EQ(label(sort.toggleSortDesc), desc) << value;
        EXPECT_EQ(label(sort.toggleSortAsc), asc) << value;
    }
}

TEST_F(UIPopupCardFilterTest, TheTopResetClearsEveryEntryTheSkillResetOnlyTheSkillKinds) {
    auto* popup = open(ViewType::CardEvo);
    ASSERT_NE(popup, nullptr);
    const auto& sort = *popup->sortView;
    const auto& skill = *popup->skillView;
    // Everything is moved away from its default: sort by Score, descending order, and two entries
    // from each view.
    sort.dropDownSort->SetValue(3);
    tap(sort.toggleSortDesc);
    tap(sort.toggleStar[3]);
    tap(sort.toggleLv1);
    tap(skill.skill[1]);
    tap(skill.skill[5]);

    popup->OnClickSkillDefault();
    // The two skill kinds are gone while Rare3 and Level1 keep their places, so this reset filters
    // the list and does not empty it.
    EXPECT_EQ(current().GetFilterList(), (FilterList{FilterType::Rare3, FilterType::Level1}));
    EXPECT_TRUE(skill.skill[1]->Toggle());
    EXPECT_TRUE(skill.skill[5]->Toggle());
    EXPECT_FALSE(sort.toggleStar[3]->Toggle()) << "the top view is left alone";

    // One skill kind is switched off again, so that the top reset has entries of both views to
    // clear.
    tap(skill.skill[2]);
    popup->OnClickFilterDefault();
    EXPECT_TRUE(current().GetFilterList().empty());
    EXPECT_EQ(current().GetSortOrder(), SortOrder::Asc);
    EXPECT_EQ(current().GetSortType(), SortType::GetDate) << "through the list's change event";
    EXPECT_EQ(label(sort.toggleSortAsc), "新しい衣装順");
    // With no entries left, the toggles where an entry means off show on, and the other four, at
    // positions 7, 8, 9 and 12, show off.
    EXPECT_EQ(states(*popup), (std::vector<bool>{true, true, true, true, true, true, true, false, false, false, true,
                                                 true, false, true, true, true, true, true, true}));
}

TEST_F(UIPopupCardFilterTest, EachListShowsItsOwnStateToggle) {
    for (const auto& [list, same] : std::vector<std::pair<ViewType, bool>>{{ViewType::TeamEdit, true},
                                                                         {ViewType::CardEvo, false},
                                                                         {ViewType::CardStrength, false},
                                                                         {ViewType::CardSell, false}}) {
        auto* popup = open(list);
        ASSERT_NE(popup, nullptr);
        // Team editing offers the same toggle and hides level one; the three other lists do the
        // reverse.
        EXPECT_EQ(popup->sortView->toggleSame->GetSceneObject()->ActiveSelf(), same) << static_cast<int>(list);
        EXPECT_EQ(popup->sortView->toggleLv1->GetSceneObject()->ActiveSelf(), !same) << static_cast<int>(list);
        // The popup has to be gone before the next list opens its own.
        close();
        ASSERT_EQ(shown(), nullptr);
    }
}

TEST_F(UIPopupCardFilterTest, AClosingSkillViewOnlyReturnsTheSecondCloseFinishesOnce) {
    int finished = 0;
    auto* popup = open(ViewType::CardStrength, [&finished] { ++finished; });
    ASSERT_NE(popup, nullptr);
    popup->view->OnClickToSkill();
    EXPECT_FALSE(popup->view->objTop->ActiveSelf());
    EXPECT_TRUE(popup->view->objSkill->ActiveSelf());
    // The first close happens in the skill view: the same popup stays, back in its top view, and
    // the finish callback has not run. The close from the top view ends it.
    close();
    ASSERT_EQ(shown(), popup);
    EXPECT_EQ(popup->view->Mode(), UIPopupCardFilterView::ViewMode::Top);
    EXPECT_TRUE(popup->view->objTop->ActiveSelf());
    EXPECT_EQ(finished, 0);
    close();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(UIPopupCardFilterTest, EachListKeepsItsOwnChoiceAcrossRestartsWhenItsCallerSaves) {
    // It saves whichever list is current when the popup finishes, which is still the one that open
    // selected.
    const auto saveOnFinish = [] { DataManager::Instance().SaveCurrentSortFilter(); };
    auto* popup = open(ViewType::CardEvo, saveOnFinish);
    ASSERT_NE(popup, nullptr);
    tap(popup->sortView->toggleStar[5]);
    popup->sortView->dropDownSort->SetValue(1);
    close();
    // By now the callback has run, so star 5 and the sort by level are stored for this list.
    ASSERT_EQ(shown(), nullptr);

    popup = open(ViewType::TeamEdit);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->sortView->toggleStar[5]->Toggle()) << "team editing has its own";
    EXPECT_EQ(popup->sortView->dropDownSort->Value(), 0);
    // This popup was opened without a callback, so the change lives in memory alone and the
    // restart drops it.
    tap(popup->sortView->toggleStar[1]);  // never saved

    restart();
    popup = open(ViewType::CardEvo);
    ASSERT_NE(popup, nullptr);
    // The tap had switched star 5 off, and the off state together with value 1 shows that both the
    // entry and the sort type were read back.
    EXPECT_FALSE(popup->sortView->toggleStar[5]->Toggle());
    EXPECT_EQ(popup->sortView->dropDownSort->Value(), 1);
    restart();
    popup = open(ViewType::TeamEdit);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->sortView->toggleStar[1]->Toggle()) << "the popup itself never saves";
}

}  // namespace CardFilterTests
}  // namespace
