/*
 * Keeps the page's toggle buttons and the MemberFilter behind them in step. Init stores the filter
 * and wires the toggles, so it must run before a public method that edits the filter, as the
 * pointer is used without a check. A group, grade or sub-unit click clears its group, writes one
 * flag and rebuilds the character toggles from the filter through finishChange. A character click
 * works the other way round: it flips that character, then clears the choices of the group it
 * belongs to.
 */
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterCharacter.h"

#include <algorithm>
#include <type_traits>

#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/PersonalMstTableExtension.h"

namespace Brevant::Scenes::TeamEdit::Popup {

using Data::TypeMap::MasterData::MemberMasterTables;
using Data::TypeMap::MasterData::PersonalMst;
using Data::TypeMap::MasterData::PersonalMstTableExtension;

namespace {

constexpr std::int32_t FirstGroupId = 1;
constexpr std::int32_t SecondGroupId = 2;
// Toggle i of a character list stands for id head + i, so 103 is orbettaPersons[2] and 203 is
// selvarraPersons[2].
constexpr std::int32_t FirstGroupHead = 101;
constexpr std::int32_t SecondGroupHead = 201;

void show(const Engine::Ref<UIToggleButton>& button, bool on) {
    if (button) {
        button->SetToggle(on);
    }
}

}  // namespace

// The type of bit alone picks the handler at compile time, so Group, Grade and Unit have to stay
// distinct types. Whatever is neither Group nor Grade goes to the unit handler.
template <class Bit>
void UIPopupMemberFilterCharacter::wire(const Engine::Ref<UIToggleButton>& button, Bit bit) {
    if (!button) {
        return;
    }
    button->Init([self = Engine::Ref<UIPopupMemberFilterCharacter>(this), bit, button] {
        // The click comes long after this call, so both references are tested again before use.
        if (!self || !button) {
            return;
        }
        if constexpr (std::is_same_v<Bit, Group>) {
            self->changeGroupsFlag(bit, *button);
        } else if constexpr (std::is_same_v<Bit, Grade>) {
            self->changeGradeFlag(bit, *button);
        } else {
            self->changeUnitFlag(bit, *button);
        }
    });
}

void UIPopupMemberFilterCharacter::Init(MemberFilter& memberFilter) {
    filter = &memberFilter;
    for (auto [button, group] : {std::pair{orbetta, Group::Orbetta}, std::pair{selvarra, Group::Selvarra},
                                 std::pair{others, Group::Others}}) {
        wire(button, group);
    }
    for (auto [button, grade] :
         {std::pair{orbettaGrade1, Grade::Orbetta1}, std::pair{orbettaGrade2, Grade::Orbetta2},
          std::pair{orbettaGrade3, Grade::Orbetta3}, std::pair{selvarraGrade1, Grade::Selvarra1},
          std::pair{selvarraGrade2, Grade::Selvarra2}, std::pair{selvarraGrade3, Grade::Selvarra3}}) {
        wire(button, grade);
    }
    for (auto [button, unit] : {std::pair{sorrelle, Unit::Sorrelle}, std::pair{kestra, Unit::Kestra},
                                std::pair{dunmoor, Unit::Dunmoor}, std::pair{tavisk, Unit::Tavisk},
                                std::pair{pennick, Unit::Pennick}, std::pair{brannoc, Unit::Brannoc}}) {
        wire(button, unit);
    }
    // So far these buttons are only wired; their on or off state is read from the filter here. For
    // the characters, wirePersons does both.
    showGroupToggles(Group::Orbetta);
    showGroupToggles(Group::Selvarra);
    showGroupToggles(Group::Others);
    wirePersons(orbettaPersons, FirstGroupId);
    wirePersons(selvarraPersons, SecondGroupId);
}

// The page walks no further than both its toggles and the master's rows of the group reach.
void UIPopupMemberFilterCharacter::wirePersons(std::vector<Engine::Ref<UIToggleButton>>& toggles,
                                               std::int32_t groupId) {
    // Toggles and rows are paired by position, and an empty slot still uses up its row. Row i has
    // to carry id head + i, because changePersonalFlag later finds the button by id and not by
    // position.
    const auto rows = PersonalMstTableExtension::GetByGroup(MemberMasterTables::Current().personals, groupId);
    const std::size_t count = std::min(toggles.size(), rows.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!toggles[i]) {
            continue;
        }
        const auto person = static_cast<Personal>(rows[i]->personalMstId);
        toggles[i]->Init([self = Engine::Ref<UIPopupMemberFilterCharacter>(this), person] {
            if (self) {
                self->changePersonalFlag(person);
            }
        });
        toggles[i]->SetToggle((*filter)[person]);
    }
}

// Redraws one group's toggles from the filter and changes no flag. Others has a single toggle on
// this page, with no grades or sub-units under it.
void UIPopupMemberFilterCharacter::showGroupToggles(Group group) {
    switch (group) {
        case Group::Orbetta:
            show(orbetta, filter->IsGroup(Group::Orbetta));
            show(orbettaGrade1, filter->IsGrade(Grade::Orbetta1));
            show(orbettaGrade2, filter->IsGrade(Grade::Orbetta2));
            show(orbettaGrade3, filter->IsGrade(Grade::Orbetta3));
            show(sorrelle, filter->IsUnit(Unit::Sorrelle));
            show(kestra, filter->IsUnit(Unit::Kestra));
            show(dunmoor, filter->IsUnit(Unit::Dunmoor));
            return;
        case Group::Selvarra:
            show(selvarra, filter->IsGroup(Group::Selvarra));
            show(selvarraGrade1, filter->IsGrade(Grade::Selvarra1));
            show(selvarraGrade2, filter->IsGrade(Grade::Selvarra2));
            show(selvarraGrade3, filter->IsGrade(Grade::Selvarra3));
            show(tavisk, filter->IsUnit(Unit::Tavisk));
            show(pennick, filter->IsUnit(Unit::Pennick));
            show(brannoc, filter->IsUnit(Unit::Brannoc));
            return;
        default:
            show(others, filter->IsGroup(Group::Others));
            return;
    }
}

void UIPopupMemberFilterCharacter::SetAllOrbettaFilter(bool flag) {
    filter->SetAllOrbettaFilter(flag);
    showGroupToggles(Group::Orbetta);
}

void UIPopupMemberFilterCharacter::SetAllSelvarraFilter(bool flag) {
    filter->SetAllSelvarraFilter(flag);
    showGroupToggles(Group::Selvarra);
}

void UIPopupMemberFilterCharacter::SetAllOthersFilter(bool flag) {
    filter->SetAllOthersFilter(flag);
    showGroupToggles(Group::Others);
}

// Clears through the SetAll methods, which also redraw the group's toggles. A handler therefore
// has to set its own button after this call, or the redraw could undo it.
void UIPopupMemberFilterCharacter::buttonOffGradeAndUnit(Group group) {
    switch (group) {
        case Group::Orbetta:
            SetAllOrbettaFilter(false);
            return;
        case Group::Selvarra:
            SetAllSelvarraFilter(false);
            return;
        default:
            SetAllOthersFilter(false);
            return;
    }
}

// The old state is read first because the clearing can change it. A click on a flag that was off
// clears the group and writes true; a click on one that was on clears the group and writes false,
// so a choice can also be released.
void UIPopupMemberFilterCharacter::changeGroupsFlag(Group group, UIToggleButton& button) {
    const bool was = filter->IsGroup(group);
    buttonOffGradeAndUnit(group);
    button.SetToggle(!was);
    filter->ChangeGroupFlag(group, !was);
    finishChange(group);
}

// Follows the steps of changeGroupsFlag, but the group to clear and rebuild is derived from the
// grade.
void UIPopupMemberFilterCharacter::changeGradeFlag(Grade grade, UIToggleButton& button) {
    const bool was = filter->IsGrade(grade);
    const Group group = MemberFilter::GetGroupFromGrade(grade);
    buttonOffGradeAndUnit(group);
    button.SetToggle(!was);
    filter->ChangeGradeFlag(grade, !was);
    finishChange(group);
}

void UIPopupMemberFilterCharacter::changeUnitFlag(Unit unit, UIToggleButton& button) {
    const bool was = filter->IsUnit(unit);
    const Group group = MemberFilter::GetGroupFromUnit(unit);
    buttonOffGradeAndUnit(group);
    button.SetToggle(!was);
    filter->ChangeUnitFlag(unit, !was);
    finishChange(group);
}

// The order matters: MenberFiltering reads the character flags, so Apply has to run for the group
// first. The correction comes last because MenberFiltering builds its list from master rows alone,
// which leaves out characters without a row.
void UIPopupMemberFilterCharacter::finishChange(Group group) {
    filter->Apply(static_cast<std::int32_t>(group));
    MenberFiltering(group);
    correctInvalidFilter();
}

// Flips one character without calling Apply, so the group's flags are not used to recompute the
// characters. For id 203 the test against 201 fails, which gives the second group, head 201 and
// toggle index 2.
void UIPopupMemberFilterCharacter::changePersonalFlag(Personal person) {
    const bool isOn = !(*filter)[person];
    if (UIToggleButton* button = getPersonalButton(static_cast<std::int32_t>(person))) {
        button->SetToggle(isOn);
    }
    filter->ChangePersonalFlag(person, isOn);
    const bool first = static_cast<std::int32_t>(person) < SecondGroupHead;
    buttonOffGradeAndUnit(first ? Group::Orbetta : Group::Selvarra);
    auto& toggles = first ? orbettaPersons : selvarraPersons;
    const std::int32_t head = first ? FirstGroupHead : SecondGroupHead;
    // The whole list is redrawn from the filter, since the clearing above may have touched more
    // than the clicked character.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        show(toggles[i], (*filter)[static_cast<Personal>(head + static_cast<std::int32_t>(i))]);
    }
}

// Lights the character toggles of one group to match the filter and hands the filter the full list
// of chosen rows. For Others there are no toggles to light, so only the list is rebuilt and
// groupId goes unused.
void UIPopupMemberFilterCharacter::MenberFiltering(Group group) {
    auto* toggles = group == Group::Orbetta ? &orbettaPersons : group == Group::Selvarra ? &selvarraPersons : nullptr;
    const std::int32_t groupId = group == Group::Orbetta ? FirstGroupId : SecondGroupId;
    if (toggles) {
        for (const auto& toggle : *toggles) {
            show(toggle, false);
        }
    }
    // Collects from the entire table and not just the given group, because SetPersonsFilter
    // receives one list for all groups. The rows are copied, so sorting leaves the table's own
    // order alone.
    std::vector<PersonalMst> chosen;
    for (PersonalMst* row : MemberMasterTables::Current().personals.GetAllList()) {
        if ((*filter)[static_cast<Personal>(row->personalMstId)]) {
            chosen.push_back(*row);
        }
    }
    std::sort(chosen.begin(), chosen.end(),
              [](const PersonalMst& a, const PersonalMst& b) { return a.personalMstId < b.personalMstId; });
    if (toggles) {
        for (const PersonalMst& row : chosen) {
            if (row.groupId == groupId) {
                if (UIToggleButton* button = getPersonalButton(row.personalMstId)) {
                    button->SetToggle(true);
                }
            }
        }
    }
    filter->SetPersonsFilter(chosen);
}

// Forces on each character of PersonalList that has no master row. Only the counts are compared at
// first: when there are as many flags as rows, the scan is skipped.
void UIPopupMemberFilterCharacter::correctInvalidFilter() {
    const auto rows = MemberMasterTables::Current().personals.GetAllList();
    if (filter->PersonalFlagLength() == rows.size()) {
        return;
    }
    for (Personal person : Define::GameDefine::PersonalList) {
        const bool listed = std::any_of(rows.begin(), rows.end(), [person](const PersonalMst* row) {
            return row->personalMstId == static_cast<std::int32_t>(person);
        });
        if (!listed) {
            filter->ForceSetPersonsFilter(person, true);
        }
    }
}

// Id 103 gives index 2 in the first list, while id 100 gives -1 and yields null, as does an id
// past the end of its list. Callers have to test the result.
UIToggleButton* UIPopupMemberFilterCharacter::getPersonalButton(std::int32_t id) const {
    const auto& toggles = id < SecondGroupHead ? orbettaPersons : selvarraPersons;
    const std::int32_t index = id - (id < SecondGroupHead ? FirstGroupHead : SecondGroupHead);
    if (index < 0 || static_cast<std::size_t>(index) >= toggles.size()) {
        return nullptr;
    }
    return toggles[static_cast<std::size_t>(index)].Get();
}

// All three groups are cleared before the first one is switched on, and each is then applied by
// its own number.
void UIPopupMemberFilterCharacter::SetDefault() {
    SetAllOrbettaFilter(false);
    SetAllSelvarraFilter(false);
    SetAllOthersFilter(false);
    for (auto [button, group] : {std::pair{orbetta, Group::Orbetta}, std::pair{selvarra, Group::Selvarra},
                                 std::pair{others, Group::Others}}) {
        filter->ChangeGroupFlag(group, true);
        show(button, true);
        filter->Apply(static_cast<std::int32_t>(group));
    }
    // Runs only after every group has been applied, so that each rebuilt list already holds the
    // characters of all groups.
    MenberFiltering(Group::Orbetta);
    MenberFiltering(Group::Selvarra);
    MenberFiltering(Group::Others);
    correctInvalidFilter();
}

}  // namespace Brevant::Scenes::TeamEdit::Popup
