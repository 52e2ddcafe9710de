#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/prefs/MemberFilter.h"

namespace Brevant::Scenes::TeamEdit {
class UIToggleButton;
}

namespace Brevant::Scenes::TeamEdit::Popup {

// The character page of a member filter: groups, grades within a group, sub-units, and the characters
// of the first two groups one by one. It only edits the filter it was given; the filter decides which
// members pass. Characters the master table does not list always stay on.
class UIPopupMemberFilterCharacter : public Engine::Component {
public:
    using MemberFilter = App::ClientData::Prefs::MemberFilter;

    void Init(MemberFilter& memberFilter);
    // Every group on, no grade or sub-unit chosen, every character on.
    void SetDefault();
    void SetAllOrbettaFilter(bool flag);
    void SetAllSelvarraFilter(bool flag);
    void SetAllOthersFilter(bool flag);

    Engine::Ref<UIToggleButton> orbetta;
    Engine::Ref<UIToggleButton> selvarra;
    Engine::Ref<UIToggleButton> others;
    Engine::Ref<UIToggleButton> orbettaGrade1;
    Engine::Ref<UIToggleButton> orbettaGrade2;
    Engine::Ref<UIToggleButton> orbettaGrade3;
    Engine::Ref<UIToggleButton> selvarraGrade1;
    Engine::Ref<UIToggleButton> selvarraGrade2;
    Engine::Ref<UIToggleButton> selvarraGrade3;
    Engine::Ref<UIToggleButton> sorrelle;
    Engine::Ref<UIToggleButton> kestra;
    Engine::Ref<UIToggleButton> dunmoor;
    Engine::Ref<UIToggleButton> tavisk;
    Engine::Ref<UIToggleButton> pennick;
    Engine::Ref<UIToggleButton> brannoc;
    std::vector<Engine::Ref<UIToggleButton>> orbettaPersons;
    std::vector<Engine::Ref<UIToggleButton>> selvarraPersons;

private:
    using Group = MemberFilter::Group;
    using Grade = MemberFilter::Grade;
    using Unit = MemberFilter::Unit;
    using Personal = MemberFilter::Personal;

    template <class Bit>
    void wire(const Engine::Ref<UIToggleButton>& button, Bit bit);
    void wirePersons(std::vector<Engine::Ref<UIToggleButton>>& toggles, std::int32_t groupId);
    void changeGroupsFlag(Group group, UIToggleButton& button);
    void changeGradeFlag(Grade grade, UIToggleButton& button);
    void changeUnitFlag(Unit unit, UIToggleButton& button);
    void finishChange(Group group);
    void changePersonalFlag(Personal person);
    void buttonOffGradeAndUnit(Group group);
    void showGroupToggles(Group group);
    void MenberFiltering(Group group);
    void correctInvalidFilter();
    UIToggleButton* getPersonalButton(std::int32_t id) const;

    MemberFilter* filter = nullptr;
};

}  // namespace Brevant::Scenes::TeamEdit::Popup
