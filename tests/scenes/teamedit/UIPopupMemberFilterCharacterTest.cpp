/*
 * The tests click the toggles of the character filter page and check that the page and the filter
 * it edits stay in step. Each test opens a page over a chosen number of character rows, and the
 * page changes the fixture's filter with every click. Group, grade and character choices affect
 * one another, so most tests click one toggle and then look at the others. The last two use fewer
 * rows than there are characters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "scenes/teamedit/MemberListFixture.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterCharacter.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace CharacterPageTests {

using Brevant::App::ClientData::Prefs::MemberFilter;
using Brevant::Scenes::TeamEdit::UIToggleButton;
using Brevant::Scenes::TeamEdit::Popup::UIPopupMemberFilterCharacter;
using Personal = Brevant::Define::GameDefine::Personal;
using Group = MemberFilter::Group;

// The page with every toggle of its template, over a character master of the given size.
class UIPopupMemberFilterCharacterTest : public MemberListTests::MemberListFixture {
protected:
    // Builds a toggle with its two buttons as children. The page needs both: one is clicked to
    // switch off and the other to switch on.
    static UIToggleButton* toggle(Engine::SceneObject* page) {
        auto* made = Engine::SceneObject::Create("Toggle", page->GetTransform())->AddComponent<UIToggleButton>();
        made->on = Engine::SceneObject::Create("On", made->GetTransform())->AddComponent<Brevant::UI::UIButton>();
        made->off = Engine::SceneObject::Create("Off", made->GetTransform())->AddComponent<Brevant::UI::UIButton>();
        return made;
    }

    // The order matters. The character rows must exist and every toggle must be assigned before
    // Init, which connects the toggles according to the rows it finds.
    UIPopupMemberFilterCharacter* open(std::size_t characterRows) {
        characters(characterRows);
        Engine::SceneObject* object = Engine::SceneObject::Create("Character");
        auto* page = object->AddComponent<UIPopupMemberFilterCharacter>();
        // Walks the addresses of the page's fields, so that one loop body can assign each of them
        // its own toggle.
        for (auto* field : {&page->orbetta, &page->selvarra, &page->others, &page->orbettaGrade1,
                            &page->orbettaGrade2, &page->orbettaGrade3, &page->selvarraGrade1,
                            &page->selvarraGrade2, &page->selvarraGrade3, &page->sorrelle, &page->kestra,
                            &page->dunmoor, &page->tavisk, &page->pennick, &page->brannoc}) {
            *field = toggle(object);
        }
        // Nine toggles for each of the two groups that list their characters.
        for (int i = 0; i < 9; ++i) {
            page->orbettaPersons.emplace_back(toggle(object));
            page->selvarraPersons.emplace_back(toggle(object));
        }
        page->Init(filter);
        return page;
    }

    // Presses the button that matches the current state: the on button of a lit toggle, the off
    // button of an unlit one. Two clicks in a row therefore switch there and back.
    static void click(UIToggleButton& button) {
        (button.Toggle() ? button.on : button.off)->Clicked.Emit();
    }

    // The page writes into this object, so tests read the result of a click straight from it.
    MemberFilter::OR filter;
};

TEST_F(UIPopupMemberFilterCharacterTest, AGroupSwitchedOffClearsItsGradesAndSubUnitsAndTurnsOwnedOnlyOn) {
    auto* page = open(26);
    click(*page->orbettaGrade1);
    ASSERT_TRUE(filter.IsGrade(MemberFilter::Grade::Orbetta1));
    ASSERT_FALSE(filter.IsHaveMember);
    // A grade chosen from the reset state leaves the group's toggle off.
    EXPECT_FALSE(page->orbetta->Toggle());
    // The group's toggle is off at this point, so the first click switches the group on and the
    // second switches it off. Only the second clears the grade.
    click(*page->orbetta);
    click(*page->orbetta);
    EXPECT_FALSE(filter.IsGroup(Group::Orbetta));
    EXPECT_FALSE(filter.IsGrade(MemberFilter::Grade::Orbetta1));
    EXPECT_FALSE(page->orbettaGrade1->Toggle());
    // Choosing the grade left owned-only alone, as checked above; switching the group off turns it
    // on.
    EXPECT_TRUE(filter.IsHaveMember);
    // On again: every character of the group is on.
    click(*page->orbetta);
    EXPECT_TRUE(filter.IsGroup(Group::Orbetta));
    for (const auto& person : page->orbettaPersons) {
        EXPECT_TRUE(person->Toggle());
    }
}

TEST_F(UIPopupMemberFilterCharacterTest, OneCharacterOffDropsItsGroupsChoiceAndKeepsTheOthersOn) {
    auto* page = open(26);
    click(*page->orbettaPersons[2]);
    // The third toggle of the group is this character's, and the first one belongs to the
    // character checked below.
    EXPECT_FALSE(filter[Personal::Umbrine]);
    EXPECT_FALSE(page->orbettaPersons[2]->Toggle());
    EXPECT_FALSE(page->orbetta->Toggle());
    // A group counts as chosen only while it is whole, so losing one character clears its flag and
    // its toggle. The remaining characters must not go off with it.
    EXPECT_FALSE(filter.IsGroup(Group::Orbetta));
    EXPECT_TRUE(filter[Personal::Sefira]);
    EXPECT_TRUE(page->orbettaPersons[0]->Toggle());
    EXPECT_TRUE(filter.IsHaveMember);
}

TEST_F(UIPopupMemberFilterCharacterTest, SetDefaultPutsEveryGroupAndCharacterOnAndNoGradeOrSubUnit) {
    auto* page = open(26);
    // Three clicks of different kinds move the filter away from its defaults. Without them the
    // checks would pass even if SetDefault did nothing.
    click(*page->selvarraGrade2);
    click(*page->tavisk);
    click(*page->orbettaPersons[0]);
    page->SetDefault();
    EXPECT_EQ(filter.groupFlag, static_cast<std::int32_t>(Group::Default));
    EXPECT_EQ(filter.classFlag, 0);
    EXPECT_EQ(filter.unitFlag, 0);
    EXPECT_FALSE(filter.IsCharacterFiltering());
    EXPECT_TRUE(page->orbetta->Toggle());
    EXPECT_TRUE(page->selvarra->Toggle());
    EXPECT_TRUE(page->others->Toggle());
}

// A master of 20 rows lacks the last six of the others group: they stay on through every change that
// ends in the protection step, and the page walks only the toggles that have a row.
TEST_F(UIPopupMemberFilterCharacterTest, CharactersTheMasterLacksStayOn) {
    auto* page = open(20);
    click(*page->others);
    click(*page->orbetta);
    // Indices 20 to 25 of the character list have no row. If a click on a group could switch them
    // off, the player would have no toggle to bring them back.
    for (std::size_t i = 20; i < 26; ++i) {
        EXPECT_TRUE(filter[Brevant::Define::GameDefine::PersonalList[i]]) << i;
    }
    page->SetDefault();
    // A character left off would still count as filtering, even one that has no row.
    EXPECT_FALSE(filter.IsCharacterFiltering());
}

TEST_F(UIPopupMemberFilterCharacterTest, APageOfMoreTogglesThanRowsWalksOnlyTheRows) {
    // Five rows: only the first five first-group toggles are wired; a click on the sixth does nothing.
    auto* page = open(5);
    // Compared with its earlier value, because the point is that the click changes nothing,
    // whichever state it starts in.
    const bool before = filter[Personal::Prilla];
    click(*page->orbettaPersons[5]);
    EXPECT_EQ(filter[Personal::Prilla], before);
    // Index 4 is the last toggle with a row and index 5 the first without, so the two clicks check
    // both sides of the limit.
    click(*page->orbettaPersons[4]);
    EXPECT_FALSE(filter[Personal::Bexi]);
}

}  // namespace CharacterPageTests
}  // namespace
