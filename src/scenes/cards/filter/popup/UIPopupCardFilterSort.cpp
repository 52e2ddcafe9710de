/*
 * Shows the sort key, order, stars and state filters, and reports each change to the controller.
 * Init ties every widget to a handler, after which SetUIData and SetUIChangeView set what is seen.
 * Toggles set from data stay silent, while the sort list reports through its change event, so
 * filling the view can reach the controller too. Widgets absent from the template are skipped.
 */
#include "scenes/cards/filter/popup/UIPopupCardFilterSort.h"

#include <cstddef>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/DropdownWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"

namespace Brevant::Scenes::Cards {
namespace {
namespace CardSortToggles {

void set(const Engine::Ref<TeamEdit::UIToggleButton>& toggle, bool isOn) {
    if (toggle) {
        toggle->SetToggle(isOn);
    }
}

// Hides the whole scene object, and leaves the toggle's on or off state as it was.
void setShown(const Engine::Ref<TeamEdit::UIToggleButton>& toggle, bool isShown) {
    if (toggle) {
        toggle->GetSceneObject()->SetActive(isShown);
    }
}

}  // namespace CardSortToggles
}  // namespace

// The tap action holds a Ref and not a bare pointer, so a tap after the view is destroyed does
// nothing. The view is passed to onClick as an argument, which lets a plain member function serve
// as the handler.
void UIPopupCardFilterSort::wire(const Engine::Ref<TeamEdit::UIToggleButton>& toggle,
                                 std::function<void(UIPopupCardFilterSort&)> onClick) {
    if (toggle) {
        toggle->Init([self = Engine::Ref<UIPopupCardFilterSort>(this), onClick = std::move(onClick)] {
            if (self) {
                onClick(*self);
            }
        });
    }
}

void UIPopupCardFilterSort::Init(UIPopupCardFilterController& owner) {
    controller = &owner;
    if (dropDownSort) {
        dropDownSort->ValueChanged.Connect([self = Engine::Ref<UIPopupCardFilterSort>(this)](int value) {
            if (self) {
                self->OnChangeSort(value);
            }
        });
    }
    wire(toggleSortDesc, &UIPopupCardFilterSort::OnClickSortDesc);
    wire(toggleSortAsc, &UIPopupCardFilterSort::OnClickSortAsc);
    // Starts at 1 because the position is the rarity itself; the lambda copies it, so each star
    // reports its own.
    for (std::size_t rare = 1; rare < toggleStar.size(); ++rare) {
        wire(toggleStar[rare], [rare](UIPopupCardFilterSort& self) { self.OnClickStar(static_cast<std::int32_t>(rare)); });
    }
    wire(toggleSame, &UIPopupCardFilterSort::OnClickMemberSame);
    wire(toggleMaterial, &UIPopupCardFilterSort::OnClickMaterial);
    wire(toggleSkill, &UIPopupCardFilterSort::OnClickSpecialSkill);
    wire(toggleLv1, &UIPopupCardFilterSort::OnClickLv1);
    wire(toggleEvoNot, &UIPopupCardFilterSort::OnClickEvoNot);
    wire(toggleEvo, &UIPopupCardFilterSort::OnClickEvo);
}

void UIPopupCardFilterSort::SetUIData(const ClassData& data) {
    if (dropDownSort) {
        dropDownSort->SetValue(static_cast<int>(data.sortType));
    }
    showOrder(data.IsOrederDesc);
    CardSortToggles::set(toggleSame, data.isSame);
    CardSortToggles::set(toggleMaterial, data.isMaterial);
    CardSortToggles::set(toggleSkill, data.isSkill);
    CardSortToggles::set(toggleLv1, data.isLv1);
    CardSortToggles::set(toggleEvo, data.isEvo);
    CardSortToggles::set(toggleEvoNot, data.isEvoNot);
    // The toggles count from 1 and the data from 0: toggleStar[3] shows Rare[2]. Both lengths are
    // checked, so a short list on either side ends the loop.
    for (std::size_t rare = 1; rare < toggleStar.size() && rare <= data.Rare.size(); ++rare) {
        CardSortToggles::set(toggleStar[rare], data.Rare[rare - 1]);
    }
}

void UIPopupCardFilterSort::SetUIChangeView(ViewType viewType) {
    const bool isTeamEdit = viewType == ViewType::TeamEdit;
    CardSortToggles::setShown(toggleSame, isTeamEdit);
    CardSortToggles::setShown(toggleLv1, !isTeamEdit);
}

void UIPopupCardFilterSort::OnChangeSort(std::int32_t value) {
    // selectSort starts at -1, which matches no list position, so the first key goes through, sets
    // the button texts and reaches the controller. The same key again changes nothing.
    if (value == selectSort) {
        return;
    }
    selectSort = value;
    // The two order buttons are worded differently for dates than for other keys, so their texts
    // are set again at each change of key.
    const bool isDate = static_cast<SortType>(value) == SortType::GetDate;
    if (toggleSortDesc) {
        toggleSortDesc->SetButtonText(Localizer::LocalizeUtil::GetString(isDate ? DateDescKey : DescKey));
    }
    if (toggleSortAsc) {
        toggleSortAsc->SetButtonText(Localizer::LocalizeUtil::GetString(isDate ? DateAscKey : AscKey));
    }
    if (controller) {
        controller->OnClickSort(static_cast<SortType>(value));
    }
}

// Sets both buttons from one value, so the pair always shows opposite states. A tap on the button
// already on leaves it on, unlike the toggles that flip.
void UIPopupCardFilterSort::showOrder(bool isDesc) {
    CardSortToggles::set(toggleSortDesc, isDesc);
    CardSortToggles::set(toggleSortAsc, !isDesc);
}

void UIPopupCardFilterSort::OnClickSortDesc() {
    showOrder(true);
    if (controller) {
        controller->OnClickSortOrder(Common::Utility::CardSorting::SortOrder::Desc);
    }
}

void UIPopupCardFilterSort::OnClickSortAsc() {
    showOrder(false);
    if (controller) {
        controller->OnClickSortOrder(Common::Utility::CardSorting::SortOrder::Asc);
    }
}

void UIPopupCardFilterSort::OnClickStar(std::int32_t rare) {
    // Without a toggle for this rarity the filter is left alone as well, so no star entry changes
    // unseen.
    if (rare < 1 || static_cast<std::size_t>(rare) >= toggleStar.size() || !toggleStar[rare]) {
        return;
    }
    // With star 3 on, a tap shows it off and the controller then puts Rare3 into the filter, which
    // hides that rarity.
    toggleStar[rare]->SetToggle(!toggleStar[rare]->Toggle());
    if (controller) {
        controller->OnClickStar(rare);
    }
}

void UIPopupCardFilterSort::flip(const Engine::Ref<TeamEdit::UIToggleButton>& toggle,
                                 void (UIPopupCardFilterController::*apply)()) {
    // Unlike for a star, the controller's change runs even when the toggle is absent.
    if (toggle) {
        toggle->SetToggle(!toggle->Toggle());
    }
    if (controller) {
        (controller.Get()->*apply)();
    }
}

void UIPopupCardFilterSort::OnClickMemberSame() {
    flip(toggleSame, &UIPopupCardFilterController::OnClickMemberSame);
}

void UIPopupCardFilterSort::OnClickMaterial() {
    flip(toggleMaterial, &UIPopupCardFilterController::OnClickMaterial);
}

void UIPopupCardFilterSort::OnClickSpecialSkill() {
    flip(toggleSkill, &UIPopupCardFilterController::OnClickSpecialSkill);
}

void UIPopupCardFilterSort::OnClickLv1() {
    flip(toggleLv1, &UIPopupCardFilterController::OnClickLv1);
}

void UIPopupCardFilterSort::OnClickEvo() {
    // This toggle and the next are on by default, so a first tap shows them off and adds their
    // entry, while the four above go on with theirs.
    flip(toggleEvo, &UIPopupCardFilterController::OnClickEvo);
}

void UIPopupCardFilterSort::OnClickEvoNot() {
    flip(toggleEvoNot, &UIPopupCardFilterController::OnClickEvoNot);
}

}  // namespace Brevant::Scenes::Cards
