/*
 * Runs the popup's home page, where sort choices are written straight to the MemberSort and page
 * openings and the reset are passed on as callbacks. Init connects the handlers before it fills in
 * the widgets. The drop-down both reports to OnValueChanged and is set by it, and selectSort keeps
 * that loop from repeating.
 */
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterHome.h"

#include "engine/widgets/DropdownWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"

namespace Brevant::Scenes::TeamEdit::Popup {

using Extensions::ActionExtension;
using Localizer::LocalizeUtil;
using Sort = App::PreGame::MemberSort::Sort;
using Order = App::PreGame::MemberSort::Order;

void UIPopupMemberFilterHome::Init(MemberFilter& memberFilter, MemberSort& memberSort, Action onCharacterPage,
                                   Action onSkillPage, Action onAbilityPage, Action onDefault) {
    filter = &memberFilter;
    sort = &memberSort;
    onCharacter = std::move(onCharacterPage);
    onSkill = std::move(onSkillPage);
    onAbility = std::move(onAbilityPage);
    onClickDefault = std::move(onDefault);
    const Engine::Ref<UIPopupMemberFilterHome> self(this);
    // Takes a pointer to the member, so the action is looked up at the click and not copied here.
    const auto opener = [self](Action UIPopupMemberFilterHome::*page) {
        return [self, page] {
            if (self) {
                ActionExtension::SafeCall((*self).*page);
            }
        };
    };
    if (character) {
        character->Init(opener(&UIPopupMemberFilterHome::onCharacter));
    }
    if (skill) {
        skill->Init(opener(&UIPopupMemberFilterHome::onSkill));
    }
    if (ability) {
        ability->Init(opener(&UIPopupMemberFilterHome::onAbility));
    }
    const auto orderer = [self](Order order) {
        return [self, order] {
            if (!self) {
                return;
            }
            self->sort->CurrentSortOrder = order;
            // Both toggles are derived from the one stored order, so choosing one switches the
            // other off.
            self->setOrderToggles();
        };
    };
    if (upperSort) {
        upperSort->Init(orderer(Order::Upper));
    }
    if (lowerSort) {
        lowerSort->Init(orderer(Order::Lower));
    }
    if (dropDownSort) {
        dropDownSort->ValueChanged.Connect([self](int value) {
            if (self) {
                self->OnValueChanged(value);
            }
        });
    }
    setDropDown();
    setOrderToggles();
    RefreshFilterToggles();
    // Sets the costume labels directly, so they do not depend on the drop-down reporting a change.
    if (sort->CurrentSortType == Sort::Costume) {
        setOrderTexts(true);
    }
}

void UIPopupMemberFilterHome::RefreshFilterToggles() {
    if (character) {
        character->SetToggle(filter->IsCharacterFiltering());
    }
    if (skill) {
        skill->SetToggle(filter->IsSkillFiltering());
    }
    if (ability) {
        ability->SetToggle(filter->IsAbillityFiltering());
    }
}

void UIPopupMemberFilterHome::setDropDown() {
    if (dropDownSort) {
        dropDownSort->SetValue(static_cast<int>(sort->CurrentSortType));
    }
}

void UIPopupMemberFilterHome::setOrderToggles() {
    if (upperSort) {
        upperSort->SetToggle(sort->CurrentSortOrder == Order::Upper);
    }
    if (lowerSort) {
        lowerSort->SetToggle(sort->CurrentSortOrder == Order::Lower);
    }
}

void UIPopupMemberFilterHome::setOrderTexts(bool costume) {
    if (upperSort) {
        upperSort->SetButtonText(LocalizeUtil::GetString(costume ? "UnitEdit_0001" : "UnitEdit_0003"));
    }
    if (lowerSort) {
        lowerSort->SetButtonText(LocalizeUtil::GetString(costume ? "UnitEdit_0002" : "UnitEdit_0004"));
    }
}

// Picking 2 stores 2 in selectSort, sets the sort type and then sets the drop-down to 2 again;
// that second report equals selectSort and stops at the first test. This is why selectSort is
// assigned before setDropDown. Values outside 0 to 3 are remembered but leave the sort alone.
void UIPopupMemberFilterHome::OnValueChanged(std::int32_t value) {
    if (value == selectSort) {
        return;
    }
    selectSort = value;
    switch (value) {
        case 0:
            sort->OnClickCostume();
            setOrderTexts(true);
            break;
        case 1:
        case 2:
        case 3:
            sort->CurrentSortType = static_cast<Sort>(value);
            // These three sorts also switch owned-only on, so the page toggles are refreshed
            // below.
            filter->SetIsHaveFilter(true);
            setOrderTexts(false);
            break;
        default:
            return;
    }
    setDropDown();
    RefreshFilterToggles();
}

void UIPopupMemberFilterHome::OnDefault() {
    // Forgets the last value, so the one set by setDropDown is handled even if it was already
    // selected.
    selectSort = -1;
    sort->SetDefault();
    setDropDown();
    setOrderToggles();
    setOrderTexts(true);
    // Comes last because the drop-down may have switched owned-only on above, and the controller's
    // action ends by switching it off.
    ActionExtension::SafeCall(onClickDefault);
}

}  // namespace Brevant::Scenes::TeamEdit::Popup
