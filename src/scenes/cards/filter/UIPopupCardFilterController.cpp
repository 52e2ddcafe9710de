/*
 * Opens the sort and filter popup, shows the current filter in its two views and turns their taps
 * into filter changes. Create builds the popup from its template, hands it to the popup frame and
 * then lets init fill the views. From then on a view updates its own toggle and calls the matching
 * handler here, which writes to the sort filter held by DataManager. The frame's close request
 * also comes back here, so the popup decides whether it steps back a view or really closes.
 */
#include "scenes/cards/filter/UIPopupCardFilterController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/cardsort/SortFilter.h"
#include "scenes/cards/filter/popup/UIPopupCardFilterSkill.h"
#include "scenes/cards/filter/popup/UIPopupCardFilterSort.h"
#include "scenes/cards/filter/popup/UIPopupCardFilterView.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInner.h"

namespace {
namespace CardFilterEntries {

using Brevant::Common::Utility::CardSorting::FilterType;
using Brevant::Common::Utility::CardSorting::SortFilter;
using Brevant::Extensions::ActionExtension;
using Brevant::Scenes::Cards::UIPopupCardFilterSkill;
using Brevant::Scenes::Cards::UIPopupCardFilterSort;
using CardSkillType = UIPopupCardFilterController::CardSkillType;

// Asked for again at each use, so a handler works on the filter that is current at the time of the
// tap and holds no reference between taps.
SortFilter& current() {
    return Brevant::Core::Manager::DataManager::Instance().CurrentSortFilter();
}

// The passive-skill kind's entry, in the card skill types' order.
FilterType skillFilter(CardSkillType type) {
    // A kind without a case of its own, or a value out of range, gives the score entry.
    switch (type) {
        case CardSkillType::Gold:
            return FilterType::PassiveSkillGold;
        case CardSkillType::RemainTime:
            return FilterType::PassiveSkillRemainTime;
        case CardSkillType::SkillGauge:
            return FilterType::PassiveSkillSkillGauge;
        case CardSkillType::ShowTimeGauge:
            return FilterType::PassiveSkillShowTimeGauge;
        case CardSkillType::NoSkill:
            return FilterType::PassiveSkillNone;
        default:
            return FilterType::PassiveSkillScore;
    }
}

// What the two views show for the filter's entries: a star or skill kind is on while its entry is
// absent, a state filter while its entry is present (the two evolution ones while absent).
struct Shown {
    UIPopupCardFilterSort::ClassData sort;
    UIPopupCardFilterSkill::ClassData skill;
};

// Starts from the views' defaults, which stand for an empty filter, and changes only what an entry
// speaks for. With Rare2 and Level1 in the list, the second star goes off, the level-1 toggle goes
// on and the rest keeps its default.
Shown shownFor(const SortFilter& filter) {
    Shown shown;
    shown.sort.sortType = filter.GetSortType();
    shown.sort.IsOrederDesc = filter.GetSortOrder() == UIPopupCardFilterController::SortOrder::Desc;
    for (FilterType entry : filter.GetFilterList()) {
        const auto value = static_cast<int>(entry);
        // Relies on Rare1 to Rare7 being consecutive: Rare3 lies 2 above Rare1 and so switches off
        // Rare[2].
        if (entry >= FilterType::Rare1 && entry <= FilterType::Rare7) {
            shown.sort.Rare[value - static_cast<int>(FilterType::Rare1)] = false;
        }
        switch (entry) {
            case FilterType::Level1:
                shown.sort.isLv1 = true;
                break;
            case FilterType::Sozai:
                shown.sort.isMaterial = true;
                break;
            case FilterType::SpecialSkill:
                shown.sort.isSkill = true;
                break;
            case FilterType::PersonalFitCard:
                shown.sort.isSame = true;
                break;
            case FilterType::Evolution:
                shown.sort.isEvo = false;
                break;
            case FilterType::NoEvolution:
                shown.sort.isEvoNot = false;
                break;
            default:
                break;
        }
    }
    // Goes from kind to entry, since skillFilter maps only that way; a kind is on when the search
    // reaches the end of the list.
    for (int kind = 0; kind < UIPopupCardFilterSkill::KindCount; ++kind) {
        const FilterType entry = skillFilter(static_cast<CardSkillType>(kind));
        const auto& list = filter.GetFilterList();
        shown.skill.Skill[kind] = std::find(list.begin(), list.end(), entry) == list.end();
    }
    return shown;
}

}  // namespace CardFilterEntries
}  // namespace

UIPopupCardFilterController* UIPopupCardFilterController::Create(OnFinish onFinish, ViewType viewType) {
    using Brevant::UI::UIPopupController;
    const auto contents = Brevant::Core::PellamMC::MCSceneAssets::Load<Engine::Template>(TemplatePath);
    // Checked before anything is instantiated, so this exit has nothing to clean up.
    if (!contents || !UIPopupController::Instance()) {
        Debug::LogWarning(std::string("UIPopupCardFilterController: no ") + TemplatePath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* popup = copy->GetComponent<UIPopupCardFilterController>();
    // init and the click handlers use the three views without a null check, so a copy lacking one
    // is refused here.
    if (!popup || !popup->view || !popup->sortView || !popup->skillView) {
        Debug::LogWarning(std::string("UIPopupCardFilterController: unusable ") + TemplatePath);
        Engine::Destroy(copy);
        return nullptr;
    }
    Brevant::UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Brevant::Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::NormalBottomBlockHide;
    // The frame may ask to close after the popup is gone, so the action holds a Ref and tests it.
    // Without the popup the close runs at once, or the frame would wait for it in vain.
    data.onCloseSuspend = [self = Engine::Ref<UIPopupCardFilterController>(popup)](std::function<void()> close) {
        if (self) {
            self->OnClickClose(std::move(close));
        } else {
            Brevant::Extensions::ActionExtension::SafeCall(close);
        }
    };
    if (!UIPopupController::Instance()->OpenPopup(std::move(data))) {
        Debug::LogWarning(std::string("UIPopupCardFilterController: no frame for ") + TemplatePath);
        // No frame took the copy, so it is destroyed here.
        Engine::Destroy(copy);
        return nullptr;
    }
    // Comes after the frame has opened, so a failed Create leaves the finish action unused.
    popup->init(viewType, std::move(onFinish));
    return popup;
}

void UIPopupCardFilterController::init(ViewType viewType, OnFinish finish) {
    // Read before the views are wired and filled: showing the sort key can raise the list's change
    // event, which writes to this same filter.
    const CardFilterEntries::Shown shown = CardFilterEntries::shownFor(CardFilterEntries::current());
    // Wiring comes before the data, so that a change event raised by SetUIData already finds the
    // controller.
    sortView->Init(*this);
    skillView->Init(*this);
    sortView->SetUIData(shown.sort);
    sortView->SetUIChangeView(viewType);
    skillView->SetUIData(shown.skill);
    view->ShowTop();
    onFinish = std::move(finish);
}

void UIPopupCardFilterController::OnClickSort(SortType type) {
    CardFilterEntries::current().SetSort(type);
}

void UIPopupCardFilterController::OnClickSortOrder(SortOrder order) {
    CardFilterEntries::current().SetSortOrder(order);
}

void UIPopupCardFilterController::OnClickStar(std::int32_t rare) {
    // Rarity 4 becomes Rare1 + 3, that is Rare4. A value outside 1 to 7 would land on an unrelated
    // entry and is ignored.
    if (rare >= 1 && rare <= Brevant::Scenes::Cards::UIPopupCardFilterSort::RareCount) {
        CardFilterEntries::current().ChangeFilter(static_cast<FilterType>(static_cast<int>(FilterType::Rare1) + rare - 1));
    }
}

void UIPopupCardFilterController::OnClickSKill(CardSkillType type) {
    // The view has already flipped its toggle and this flips the entry, with neither checking the
    // other. They stay in step only because init showed the filter's state first.
    CardFilterEntries::current().ChangeFilter(CardFilterEntries::skillFilter(type));
}

void UIPopupCardFilterController::OnClickMemberSame() {
    CardFilterEntries::current().ChangeFilter(FilterType::PersonalFitCard);
}

void UIPopupCardFilterController::OnClickMaterial() {
    CardFilterEntries::current().ChangeFilter(FilterType::Sozai);
}

void UIPopupCardFilterController::OnClickSpecialSkill() {
    CardFilterEntries::current().ChangeFilter(FilterType::SpecialSkill);
}

void UIPopupCardFilterController::OnClickLv1() {
    CardFilterEntries::current().ChangeFilter(FilterType::Level1);
}

void UIPopupCardFilterController::OnClickEvo() {
    // Works inversely to the state filters above: the entry goes in when the toggle goes off.
    CardFilterEntries::current().ChangeFilter(FilterType::Evolution);
}

void UIPopupCardFilterController::OnClickEvoNot() {
    CardFilterEntries::current().ChangeFilter(FilterType::NoEvolution);
}

void UIPopupCardFilterController::OnClickFilterDefault() {
    // The sort key is not set here. It returns to the date got through the sort view, whose list
    // raises its change event when the default key is shown.
    CardFilterEntries::current().ClearFilter();
    CardFilterEntries::current().SetSortOrder(SortOrder::Asc);
    sortView->SetUIData({});
    skillView->SetUIData({});
}

void UIPopupCardFilterController::OnClickSkillDefault() {
    // Rarities, state filters and sort stay as they are, so only the skill view is reset.
    CardFilterEntries::current().ClearSkillFilter();
    skillView->SetUIData({});
}

void UIPopupCardFilterController::OnClickClose(std::function<void()> close) {
    if (view->Mode() == Brevant::Scenes::Cards::UIPopupCardFilterView::ViewMode::Skill) {
        // The close action is dropped without being run, which keeps the frame open; the next
        // close request starts from the top view.
        view->ShowTop();
        return;
    }
    if (popup) {
        popup->SetActiveTouchCover(true);
    }
    // Must run before the close: if closing destroys the popup, OnDestroy clears onFinish.
    Brevant::Extensions::ActionExtension::SafeCall(onFinish);
    Brevant::Extensions::ActionExtension::SafeCall(close);
}
